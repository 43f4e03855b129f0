#pragma once

#include "engine/input/ImeDispatcher.h"
#include "engine/scene/Label.h"

namespace engine {

class TextField;

/// Is asked before a text field acts. Answering true means that the delegate has dealt with it, and the field does
/// nothing.
class TextFieldDelegate : public virtual Trackable {
public:
    virtual bool onTextFieldAttachWithIME(TextField*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return false; }
    /// The enter key comes on its own, as "\n".
    virtual bool onTextFieldInsertText(TextField*, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField*, std::string_view /*deleted*/) { return false; }
    virtual bool onDraw(TextField*) { return false; }
};

/// A label that the keyboard types into. The enter key ends the input; so does leaving the scene.
class TextField : public Label, public ImeDelegate {
public:
    static TextField* create(const char* placeholder, const char* fontName, float fontSize);
    ~TextField() override { ImeDispatcher::shared().forget(this); }

    /// Shown in gray while the text is empty.
    void setPlaceHolder(const char* placeholder);
    const char* getPlaceHolder() const { return placeholder_.c_str(); }

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    bool attachWithIME() { return ImeDispatcher::shared().attach(this); }
    bool detachWithIME() { return ImeDispatcher::shared().detach(this); }
    bool isAttachedWithIME() const { return ImeDispatcher::shared().attached() == this; }

    /// Appends the text up to its first line feed; that line feed then detaches the field.
    void insertText(std::string_view text) override;
    /// Removes the last character.
    void deleteBackward() override;

    void onExit() override;
    void draw() override;

protected:
    bool willAttachWithIME() override;
    bool willDetachWithIME() override;
    const std::string& shownText() const override;
    Color3B shownColor() const override;

private:
    /// True when the delegate has dealt with it.
    template <class Hook, class... Arguments>
    bool ask(Hook hook, Arguments... arguments);

    std::string placeholder_;
    WeakPtr<TextFieldDelegate> delegate_;
};

}  // namespace engine
