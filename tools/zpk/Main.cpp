// Builds, lists and extracts resource packages.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "framework/lw/base/package/Contents.h"
#include "framework/lw/base/util/RandomAccessFile.h"

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr char kHelp[] = R"(Usage:
  zpk pack FOLDER PACKAGE [--version N]
      Packs every file below FOLDER as "Resources/<its path>". Of two packages,
      the client takes the one with the higher version (default 0).
  zpk list PACKAGE
      Prints the version, then each file's size, stored size and name.
  zpk extract PACKAGE FOLDER
      Writes the files below FOLDER, without the leading "Resources/".
  zpk --help
)";

// Kept apart from other errors so that main can point to the help and return its own exit code.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

void require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

/// Removes "--version N" from the arguments and returns N.
int32_t takeVersion(Arguments& arguments) {
    // Finds only the first "--version". A second one stays in the arguments and makes their number
    // wrong.
    const auto option = std::ranges::find(arguments, "--version");
    if (option == arguments.end()) return 0;
    // A missing number becomes an empty text, which the check below refuses.
    const std::string text = option + 1 == arguments.end() ? "" : option[1];
    // from_chars leaves this -1 in place for an empty text and for a number too large for 32 bits,
    // so both end in the error. For "12x" it stops before the x, short of the end.
    int32_t version = -1;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, version).ptr != end || version < 0) {
        throw UsageError("--version takes a whole number from 0 to 2147483647");
    }
    arguments.erase(option, option + 2);
    return version;
}

/// Sorted, so that the same folder always gives the same package.
std::vector<fs::path> filesBelow(const fs::path& folder, const fs::path& except) {
    // Iterating over something that is not a folder would fail with a less helpful message.
    require(fs::is_directory(folder), folder.string() + " is not a folder");
    // fs::equivalent can report an error for a path that does not exist, and a new package is not
    // there yet.
    const bool exceptExists = fs::exists(except);
    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
        // Leaves out an older package lying inside the folder, which would otherwise be packed
        // into its successor. Folders get no entry of their own, so empty ones are lost.
        if (item.is_directory() || (exceptExists && fs::equivalent(item, except))) continue;
        require(item.is_regular_file(), item.path().string() + " is not a regular file");
        files.push_back(item);
    }
    std::ranges::sort(files);
    return files;
}

void addFile(zp::IPackage& package, const fs::path& folder, const fs::path& file) {
    // For folder "res" and file "res/ui/bag.xml" the stored name is the prefix followed by
    // "ui/bag.xml", with forward slashes on every platform.
    const std::string name = std::string(zp::kResourcePrefix) + file.lexically_relative(folder).generic_string();
    // The lookup can match a name that is spelled differently, so the message gives both
    // spellings.
    if (const auto other = package.getFileInfo(name)) {
        throw std::runtime_error("a package cannot tell " + name + " from " + other->name + "; rename one");
    }
    const uintmax_t size = fs::file_size(file);
    // The size is compared first, so the conversion to 32 bits happens only for sizes within the
    // limit.
    require(size <= zp::kMaxSize && package.addFile(name, file, static_cast<uint32_t>(size), zp::kFileCompressed),
            "cannot add " + file.string() + ": it is unreadable, its name cannot be stored, or there is no room");
}

// Builds the package under a temporary name and renames it at the end, so a failure leaves an
// existing package as it was.
void pack(const fs::path& folder, const std::string& path, int32_t version) {
    // The files are collected before the temporary file is created, which may lie in the same
    // folder.
    const std::vector<fs::path> files = filesBelow(folder, path);
    const std::string unfinished = path + ".part";
    const zp::PackagePtr package = zp::create(unfinished);
    require(package != nullptr, "cannot create " + path);
    try {
        for (const fs::path& file : files) addFile(*package, folder, file);
        require(package->setReserved(zp::kContentVersionWord, version), "cannot write " + path);
        fs::rename(unfinished, path);
    } catch (...) {
        // Removes the half-built file and passes the original error on to main.
        fs::remove(unfinished);
        throw;
    }
}

zp::PackagePtr openPackage(const std::string& path) {
    // Checked separately so that a wrong path and a damaged package give different messages.
    require(fs::exists(path), path + " does not exist");
    zp::PackagePtr package = zp::open(path);
    require(package != nullptr, path + " is not a valid package");
    return package;
}

std::vector<zp::FileInfo> liveFiles(const zp::IPackage& package) {
    std::vector<zp::FileInfo> files;
    // Ends at the first index without an entry. Deleted files still have one, so they are skipped
    // and do not end the loop.
    for (uint32_t index = 0; auto info = package.getFileInfo(index); ++index) {
        if (!(info->flags & zp::kFileDeleted)) files.push_back(std::move(*info));
    }
    return files;
}

void list(const std::string& path) {
    const zp::PackagePtr package = openPackage(path);
    // The word is turned back into the signed number that pack stored. If it cannot be read,
    // value() throws and main reports a failure.
    std::printf("version %d\n", static_cast<int32_t>(package->getReserved(zp::kContentVersionWord).value()));
    for (const zp::FileInfo& file : liveFiles(*package)) {
        std::printf("%10u %10u %s\n", file.size, file.packedSize, file.name.c_str());
    }
}

// Works file by file and stops at the first problem; files written before it stay on the disk.
void extract(const std::string& path, const fs::path& folder) {
    const zp::PackagePtr package = openPackage(path);
    for (zp::FileInfo& file : liveFiles(*package)) {
        // Has to come before the next line, because relative is a view into this name, and before
        // the check, so that the check sees the same separators the path will have.
        std::ranges::replace(file.name, '\\', '/');
        const std::string_view relative = zp::withoutResourcePrefix(file.name);
        require(zp::staysInsideFolder(relative), file.name + " would leave the folder");
        // Read before any folder is created, so a damaged entry leaves nothing behind.
        const auto content = zp::readWhole(*package, file.name);
        require(content.has_value(), file.name + " is damaged");
        const fs::path target = folder / relative;
        fs::create_directories(target.parent_path());
        require(RandomAccessFile::save(target, *content), "cannot write " + target.string());
    }
}

// Takes its own copy of the arguments, since takeVersion removes some of them.
void run(Arguments arguments) {
    if (arguments.empty()) throw UsageError("no command");
    const std::string command = arguments[0];
    // The count leaves out the command itself, hence the + 1.
    const auto expect = [&](size_t count, const char* names) {
        if (arguments.size() != count + 1) throw UsageError(command + " takes " + names);
    };
    // Asking for help wins wherever it stands, even in an otherwise wrong command line.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::fputs(kHelp, stdout);
    } else if (command == "pack") {
        // Has to run before the count: "pack A B --version 3" has five arguments, of which three
        // remain.
        const int32_t version = takeVersion(arguments);
        expect(2, "FOLDER PACKAGE [--version N]");
        pack(arguments[1], arguments[2], version);
    } else if (command == "list") {
        expect(1, "PACKAGE");
        list(arguments[1]);
    } else if (command == "extract") {
        expect(2, "PACKAGE FOLDER");
        extract(arguments[1], arguments[2]);
    } else {
        throw UsageError("unknown command '" + command + "'");
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        // Reached after help as well, so asking for it counts as success.
        return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "zpk: %s (see zpk --help)\n", error.what());
        return kExitUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zpk: %s\n", error.what());
        return kExitFailure;
    }
}
