#pragma once
// Reading what `quilvane-cli session` printed, and a storage folder of its
// own for each session a test starts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quilvane::testing {

// One JSON document per line of the session's output.
inline std::vector<nlohmann::ordered_json> dumps(const std::string& out)
{
    std::vector<nlohmann::ordered_json> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        lines.push_back(nlohmann::ordered_json::parse(out.substr(start, end - start)));
        start = end == std::string::npos ? out.size() : end + 1;
    }
    return lines;
}

// The listing line of the element of that name, or of that field tag; null
// when the dump has none.
inline const nlohmann::ordered_json* element_named(const nlohmann::ordered_json& dump, const std::string& name)
{
    for (const nlohmann::ordered_json& e : dump["elements"])
        if (e["name"] == name)
            return &e;
    return nullptr;
}

inline const nlohmann::ordered_json* element_of_field(const nlohmann::ordered_json& dump, const std::string& field)
{
    for (const nlohmann::ordered_json& e : dump["elements"])
        if (e["field"] == field)
            return &e;
    return nullptr;
}

// The storage folders this test program made, removed when it ends: the
// process id in their names means no later run would ever reuse them.
class session_dirs {
public:
    static void keep(const std::filesystem::path& dir)
    {
        static session_dirs made;
        made.m_dirs.push_back(dir);
    }
    session_dirs(const session_dirs&) = delete;
    session_dirs& operator=(const session_dirs&) = delete;

private:
    session_dirs() = default;
    ~session_dirs()
    {
        for (const std::filesystem::path& dir : m_dirs) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    }
    std::vector<std::filesystem::path> m_dirs;
};

// An empty storage folder named for the test and this process, so that test
// programs running side by side (two checkouts, two builds) never share one;
// `data`, when given, becomes its data file.
inline std::string session_dir(const std::string& name, const std::string& data = "")
{
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      ("quilvane_session_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    session_dirs::keep(dir);
    if (!data.empty())
        std::ofstream(dir / "quilvane_dat.txt", std::ios::binary) << data;
    return dir.string();
}

}  // namespace quilvane::testing
