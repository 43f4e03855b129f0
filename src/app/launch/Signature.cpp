/*
 * Checks a detached SHA-256 signature over a file with OpenSSL. hasValidSignature decodes the
 * public key, reads the signature and has the file streamed through the digest in steps, so that a
 * large package never sits in memory whole.
 */
#include "app/launch/Signature.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "framework/lw/base/util/RandomAccessFile.h"

namespace {

constexpr uint64_t kDigestStep = 256 * 1024;
// Limits what is read into memory; the signature of a 4096-bit RSA key takes 512 bytes.
constexpr uint64_t kLargestSignature = 4096;

using PublicKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

PublicKey parsePublicKey(const std::string& base64) {
    engine::Bytes der(base64.size());
    // Four characters decode to three bytes, so the buffer is large enough. The length also counts
    // a zero byte for each padding character, which does no harm, as DER states its own length.
    // Bad input gives -1.
    const int length = EVP_DecodeBlock(der.data(), engine::asBytes(base64).data(), static_cast<int>(base64.size()));
    const unsigned char* cursor = der.data();
    return {length > 0 ? d2i_PUBKEY(nullptr, &cursor, length) : nullptr, EVP_PKEY_free};
}

bool verifyFile(const RandomAccessFile& file, engine::ByteSpan signature, EVP_PKEY* key) {
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key) != 1) return false;
    const uint64_t size = file.size();
    for (uint64_t offset = 0; offset < size; offset += kDigestStep) {
        // A file of 600 KiB is read as 256, 256 and 88 KiB.
        const std::optional<engine::Bytes> step = file.read(offset, std::min(kDigestStep, size - offset));
        if (!step || EVP_DigestVerifyUpdate(context.get(), step->data(), step->size()) != 1) return false;
    }
    // A mismatch gives 0 and some errors give a negative value, so only 1 may pass.
    return EVP_DigestVerifyFinal(context.get(), signature.data(), signature.size()) == 1;
}

}  // namespace

bool hasValidSignature(const std::string& path, const std::string& signaturePath, const std::string& publicKey) {
    const PublicKey key = parsePublicKey(publicKey);
    if (!key) engine::log("the public key for updates cannot be read");

    const RandomAccessFile file(path, RandomAccessFile::Mode::Read);
    const RandomAccessFile signatureFile(signaturePath, RandomAccessFile::Mode::Read);
    const auto signature = signatureFile.read(0, std::min(signatureFile.size(), kLargestSignature));
    // verifyFile comes last because it needs the key and the signature that the earlier terms
    // check.
    const bool isValid = key && file && signature && !signature->empty() && verifyFile(file, *signature, key.get());
    ERR_clear_error();  // libcurl reads this thread's errors too
    return isValid;
}
