// A fresh folder per test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace talveno::testing {

// Gives a test its own directory for as long as the object lives: the constructor makes it, Path
// and Write put files in it, and the destructor deletes the whole tree. ListOf and ReadBytes take
// any path, so they serve for files elsewhere too.
class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/talveno-test-XXXXXX";
        // mkdtemp replaces the six X's in place, so pattern holds the real name only after this
        // call.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload does not throw on a file system error; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ignored);
    }
    // Two owners of one folder would delete it under each other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Root() const { return path_; }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The names in the folder, sorted: shows stray temporary files.
    std::vector<std::string> Names() const { return ListOf(path_); }

    static std::vector<std::string> ListOf(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives no fixed order, so only sorted names can be compared.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace talveno::testing
