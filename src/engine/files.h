// Resource lookup: search paths on disk under one root, then zip archives mounted through PhysFS.
//
// A relative name is looked up, first hit wins:
//   1. on disk, under root/<search path>/name for each search path in the order they were added,
//      then root/name itself;
//   2. in each mounted archive, in mount order, with the same prefixes: <search path>/name for each
//      relative search path, then name. An archive thus stands for a copy of the root directory, so
//      one packed from the project tree (src/..., res/...) answers the same names as the disk does.
// An absolute name is read from disk as it is. Names are normalised first; one that climbs above
// its top with ".." is never found.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Log;

class FileSystem {
public:
    FileSystem();
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Directory that relative search paths and names are taken from; "" (the default) is the
    // current directory.
    void setRoot(const std::string& dir);
    const std::string& root() const { return root_; }

    // Stored normalised with a trailing "/" ("" stands for the root); a repeat is ignored.
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Mounts a zip archive after those already mounted. The archive file itself is found through
    // the disk lookup, or taken as given. On failure returns false and, when error is given,
    // says why.
    bool mountArchive(const std::string& archivePath, std::string* error = nullptr);
    size_t archiveCount() const { return archives_.size(); }

    // The disk path of a plain file (archives are not consulted).
    std::optional<std::string> fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;  // disk or archive; never logs
    // nullopt when the file is missing or cannot be used. error (when given) is left empty for a
    // missing file and otherwise says why: larger than kMaxFileBytes, unreadable, or an archive
    // member whose bytes fail the archive's CRC (the message names the archive and the member).
    std::optional<std::vector<uint8_t>> readBytes(const std::string& name, std::string* error = nullptr) const;
    std::optional<std::string> readText(const std::string& name, std::string* error = nullptr) const;
    static constexpr uint64_t kMaxFileBytes = 64ull << 20;

    // Missing files asked for by fullPath/readBytes/readText log "file not found: <name>" as a
    // warning while this is on (the default) and a log is set.
    void setNotFoundNotice(bool on) { notFoundNotice_ = on; }
    bool notFoundNotice() const { return notFoundNotice_; }
    void setLog(Log* log) { log_ = log; }

    // "a//b" -> "a/b", "./" dropped, "x/../" resolved, "\" -> "/". A leading "/" and a trailing
    // "/" are kept; ".." that cannot be resolved stays at the front of a relative path.
    static std::string normalize(const std::string& path);

private:
    struct Archive;
    struct Hit;
    std::optional<Hit> locate(const std::string& name) const;
    std::optional<std::string> diskPath(const std::string& normalized) const;
    void notFound(const std::string& name) const;

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::vector<std::unique_ptr<Archive>> archives_;
    uint64_t nextArchiveId_ = 0;
    bool physfsHeld_ = false;
    bool notFoundNotice_ = true;
    Log* log_ = nullptr;
};

}  // namespace engine
