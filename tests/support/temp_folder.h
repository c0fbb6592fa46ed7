/*
 * Makes a uniquely named directory on construction and deletes it on destruction, so the folder
 * lives as long as the object; copying is barred because two owners would delete one folder.
 */
#pragma once
// A fresh folder under the system's temporary directory, removed with its
// contents when the test ends.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace quilvane::testing {

class temp_folder {
public:
    temp_folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quilvane-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place.
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~temp_folder()
    {
        std::error_code ec;
        // Owner rights come back first, since a folder a test made read-only would keep its
        // entries from being removed; the error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }

    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_path / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(m_path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path m_path;
};

}  // namespace quilvane::testing
