/*
 * Puts values of different types behind one base class, so that a map can hold them together and a
 * dynamic_cast to ValueProperty finds the type again.
 */
#pragma once

#include <memory>
#include <string>

class SimulatorPropertyBase {
public:
    virtual ~SimulatorPropertyBase() = default;
    /// A property of the same name and type, without the value.
    virtual std::unique_ptr<SimulatorPropertyBase> Clone() const = 0;
};

template <class T>
class SimulatorProperty : public SimulatorPropertyBase {
public:
    explicit SimulatorProperty(std::string name) : name_(std::move(name)) {}

    // Not overridden in ValueProperty, whose clone is thus a plain SimulatorProperty and fails a
    // cast to ValueProperty.
    std::unique_ptr<SimulatorPropertyBase> Clone() const override { return std::make_unique<SimulatorProperty>(name_); }
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

template <class T>
class ValueProperty : public SimulatorProperty<T> {
public:
    ValueProperty(std::string name, T initial) : SimulatorProperty<T>(std::move(name)), value(std::move(initial)) {}

    T value;
};
