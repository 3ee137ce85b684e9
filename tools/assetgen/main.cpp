// tapling-assetgen --out <dir> <manifest.txt>...: writes the placeholder res/ tree.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assetgen.h"

// Merges the manifests named on the command line into one Manifest, has generate write its files
// under the output directory, then lists them in an index there. All manifests are parsed before
// generate runs, so a bad one stops the run before any output. Bad usage exits with 2, other
// failures with 1.
int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> manifests;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The last --out wins; one with no argument after it is taken as a manifest path.
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else manifests.push_back(a);
    }
    if (out.empty() || manifests.empty()) {
        std::fprintf(stderr, "usage: tapling-assetgen --out <dir> <manifest.txt>...\n");
        return 2;
    }
    // Same output whatever order the build lists them in.
    std::sort(manifests.begin(), manifests.end(), [](const std::string& a, const std::string& b) {
        // Directories are ignored: b/a.txt sorts before a/b.txt.
        return std::filesystem::path(a).filename() < std::filesystem::path(b).filename();
    });
    assetgen::Manifest m;
    for (auto& path : manifests) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "tapling-assetgen: cannot read %s\n", path.c_str());
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        // Entries accumulate in m across the loop.
        if (!assetgen::parseManifest(text.str(), path, m, error)) {
            std::fprintf(stderr, "tapling-assetgen: %s\n", error.c_str());
            return 1;
        }
    }
    std::vector<std::string> written;
    std::string error;
    if (!assetgen::generate(m, out, error, &written)) {
        std::fprintf(stderr, "tapling-assetgen: %s\n", error.c_str());
        return 1;
    }
    std::sort(written.begin(), written.end());
    std::ofstream index(std::filesystem::path(out) / ".assetgen-index.txt", std::ios::trunc);
    for (auto& w : written) index << w << "\n";
    std::printf("tapling-assetgen: %zu files in %s\n", written.size(), out.c_str());
    // The stream tests false if the index could not be opened.
    return index ? 0 : 1;
}
