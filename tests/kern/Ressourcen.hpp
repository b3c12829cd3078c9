#pragma once

// The shipped data files, read from the source tree next to the tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

inline std::string ressource(const std::string& name) {
    const auto pfad =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources" / name;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        throw std::runtime_error("fehlt: " + pfad.string());
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}
