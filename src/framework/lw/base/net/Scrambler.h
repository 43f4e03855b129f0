#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class IAlgorithm {
public:
    virtual ~IAlgorithm() = default;
    virtual void Cipher(void* data, size_t length) = 0;
    virtual void InvCipher(void* data, size_t length) = 0;
    virtual int getDataBlockSize() const = 0;
};

/// XORs every byte with the key's first. It keeps no state, so a stream can be cut anywhere.
class Xor : public IAlgorithm {
public:
    explicit Xor(const unsigned char* key) : key_(*key) {}

    void Cipher(void* data, size_t length) override;
    void InvCipher(void* data, size_t length) override { Cipher(data, length); }
    int getDataBlockSize() const override { return 1; }

private:
    uint8_t key_ = 0;
};

class IEncryptor {
public:
    virtual ~IEncryptor() = default;
    /// Both work in place, and fail for null data or without a key.
    virtual bool encrypt(void* data, size_t length) = 0;
    virtual bool decrypt(void* data, size_t length) = 0;
    virtual bool initKey() = 0;
};

/// The scrambler of the game-server connection. It hides traffic from a glance; it does not protect it.
class CTQLBEncryptor : public virtual IEncryptor {
public:
    /// One byte, decimal or with "0x" hexadecimal; the server's must be the same.
    static constexpr char kKeySetting[] = "scramble_key";

    /// Takes the key from the application's settings. False when they hold none.
    bool initKey() override;
    bool encrypt(void* data, size_t length) override;
    bool decrypt(void* data, size_t length) override;
    /// 0 without a key.
    int getDataBlockSize() const { return algorithm_ ? algorithm_->getDataBlockSize() : 0; }

private:
    std::unique_ptr<IAlgorithm> algorithm_;
};
