#pragma once

#include <string>

/// Whether the signature file holds what `openssl dgst -sha256 -sign` makes of the file, with the private half of this
/// RSA or EC key. The key is the Base64 of its DER form, on one line; one that cannot be read is logged and accepts
/// nothing.
bool hasValidSignature(const std::string& path, const std::string& signaturePath, const std::string& publicKey);
