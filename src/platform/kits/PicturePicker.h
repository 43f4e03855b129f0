#pragma once

#include <string>

namespace kits {

/// Posted with a `Dictionary` of "Name", the file saved in the writable root or empty when there is none, and
/// "Identifier".
inline constexpr char kImagePicked[] = "ImagePicked";

/// Asks the shell for a picture, scales it to that size, saves it as PNG and posts `kImagePicked`, always in a later
/// frame or from the shell's answer. A side that is not above 0 stays as it is. A new request replaces one that waits.
void pickImageFrom(const std::string& saveName, bool useCamera, int width, int height, const std::string& identifier);

/// The shell's answer, from any thread: the path of a picture file, or nothing when the player gave up.
void onImageChosen(std::string path);

}  // namespace kits
