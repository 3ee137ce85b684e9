/*
 * Resolves file names to loose disk files or to members of mounted archives and reads them whole
 * into memory. A read passes through normalize and locate, which tries the disk before the
 * archives in mount order, then through readDisk or readPhysfs; archive members are also compared
 * with the CRCs collected at mount time. The archive library is shared by the whole process, so
 * each FileSystem takes one counted hold on it at its first mount and gives it back in its
 * destructor, after unmounting.
 */
#include "engine/files.h"

#include <physfs.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// PhysFS is process-wide: it is initialised by the first FileSystem that mounts an archive and
// shut down when the last such one goes (unless someone else had initialised it already).
struct PhysfsUsers {
    std::mutex mutex;
    int count = 0;
    // True only when acquirePhysfs made the init call itself, so releasePhysfs never shuts down a
    // library that was already running.
    bool ownsInit = false;
};
PhysfsUsers& physfsUsers() {
    static PhysfsUsers users;
    return users;
}

// The count grows only on success, so a caller must pair releasePhysfs with a true result and not
// with a failed one.
bool acquirePhysfs(std::string& error) {
    auto& u = physfsUsers();
    std::lock_guard lock(u.mutex);
    if (u.count == 0 && !PHYSFS_isInit()) {
        if (!PHYSFS_init(nullptr)) {
            error = std::string("cannot start the archive reader: ") + PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
            return false;
        }
        u.ownsInit = true;
    }
    ++u.count;
    return true;
}

void releasePhysfs() {
    auto& u = physfsUsers();
    std::lock_guard lock(u.mutex);
    if (--u.count == 0 && u.ownsInit) {
        PHYSFS_deinit();
        u.ownsInit = false;
    }
}

std::string physfsError() {
    const char* text = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
    return text ? text : "unknown error";
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

struct PhysfsCloser {
    void operator()(PHYSFS_File* f) const { PHYSFS_close(f); }
};

// An archive read straight from its disk file. Each mount gets its own stream (rather than
// PHYSFS_mount by path) so that several FileSystems may mount the same file independently.
// PhysFS owns a mounted stream and frees it through destroy().
struct ArchiveStream {
    PHYSFS_Io io{};
    std::string path;
    FileHandle file;

    // The callbacks find their object through io.opaque, which points back at the object itself.
    // It must therefore stay at one heap address and never be copied or moved.
    static std::unique_ptr<ArchiveStream> open(const std::string& path) {
        FileHandle f(std::fopen(path.c_str(), "rb"));
        if (!f) return nullptr;
        auto s = std::make_unique<ArchiveStream>();
        s->path = path;
        s->file = std::move(f);
        s->io.version = 0;
        s->io.opaque = s.get();
        s->io.read = &read;
        s->io.write = &write;
        s->io.seek = &seek;
        s->io.tell = &tell;
        s->io.length = &length;
        s->io.duplicate = &duplicate;
        s->io.flush = &flush;
        s->io.destroy = &destroy;
        return s;
    }
    static ArchiveStream& of(PHYSFS_Io* io) { return *static_cast<ArchiveStream*>(io->opaque); }

    static PHYSFS_sint64 read(PHYSFS_Io* io, void* buf, PHYSFS_uint64 len) {
        std::FILE* f = of(io).file.get();
        size_t n = std::fread(buf, 1, static_cast<size_t>(len), f);
        // A short count at the end of the file is a normal result; only a stream error becomes -1.
        if (n < len && std::ferror(f)) {
            PHYSFS_setErrorCode(PHYSFS_ERR_IO);
            return -1;
        }
        return static_cast<PHYSFS_sint64>(n);
    }
    static PHYSFS_sint64 write(PHYSFS_Io*, const void*, PHYSFS_uint64) {
        PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
        return -1;
    }
    static int seek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
        if (fseeko(of(io).file.get(), static_cast<off_t>(offset), SEEK_SET) != 0) {
            PHYSFS_setErrorCode(PHYSFS_ERR_IO);
            return 0;
        }
        return 1;
    }
    static PHYSFS_sint64 tell(PHYSFS_Io* io) { return ftello(of(io).file.get()); }
    static PHYSFS_sint64 length(PHYSFS_Io* io) {
        std::error_code ec;
        // Asks the file system for the size instead of seeking to the end, so the stream's read
        // position is left alone.
        auto size = fs::file_size(of(io).path, ec);
        if (ec) {
            PHYSFS_setErrorCode(PHYSFS_ERR_IO);
            return -1;
        }
        return static_cast<PHYSFS_sint64>(size);
    }
    // Opens the file a second time, because each PHYSFS_Io needs a read position of its own.
    // Ownership passes to PhysFS and comes back through destroy.
    static PHYSFS_Io* duplicate(PHYSFS_Io* io) {
        auto copy = open(of(io).path);
        if (!copy) {
            PHYSFS_setErrorCode(PHYSFS_ERR_IO);
            return nullptr;
        }
        return &copy.release()->io;
    }
    static int flush(PHYSFS_Io*) { return 1; }
    static void destroy(PHYSFS_Io* io) { std::unique_ptr<ArchiveStream> owned(&of(io)); }
};

bool isRegularFile(const std::string& path) {
    // The error_code overload makes a missing or unreachable path a plain false instead of an
    // exception.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isAbsolute(const std::string& path) { return !path.empty() && (path[0] == '/' || fs::path(path).is_absolute()); }

// Expects normalize's output, where surviving ".." segments of a relative path stand at the front,
// so testing the start is enough. A name such as "..foo" does not count.
bool escapesTop(const std::string& normalized) {
    return normalized == ".." || normalized.rfind("../", 0) == 0;
}

std::string tooLarge(const std::string& name) {
    return name + " is larger than " + std::to_string(FileSystem::kMaxFileBytes >> 20) + " MiB";
}

std::optional<std::vector<uint8_t>> readDisk(const std::string& path, std::string& error) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // An oversized file is refused before anything is read. When the size cannot be had, the open
    // below decides and supplies the message.
    if (!ec && size > FileSystem::kMaxFileBytes) {
        error = tooLarge(path);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

// Messages leave out the member's name, since readBytes puts the archive and member in front of
// them.
std::optional<std::vector<uint8_t>> readPhysfs(const std::string& path, std::string& error) {
    std::unique_ptr<PHYSFS_File, PhysfsCloser> f(PHYSFS_openRead(path.c_str()));
    if (!f) {
        error = "cannot open " + physfsError();
        return std::nullopt;
    }
    PHYSFS_sint64 len = PHYSFS_fileLength(f.get());
    if (len < 0) {
        error = "cannot read " + physfsError();
        return std::nullopt;
    }
    if (uint64_t(len) > FileSystem::kMaxFileBytes) {
        error = "it is larger than " + std::to_string(FileSystem::kMaxFileBytes >> 20) + " MiB";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(len));
    // An empty member skips the read and yields an empty vector, which is a success and distinct
    // from nullopt.
    if (len > 0 && PHYSFS_readBytes(f.get(), bytes.data(), bytes.size()) != len) {
        error = "cannot read " + physfsError();
        return std::nullopt;
    }
    return bytes;
}

// Builds the value byte by byte, so the result does not depend on the host's byte order or on
// alignment.
uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// The CRC-32 of every member, from the zip's central directory; empty when it cannot be read
// (the mount itself then says what is wrong).
std::map<std::string, uint32_t> zipCrcs(const std::string& path) {
    std::map<std::string, uint32_t> out;
    std::string error;
    // The whole archive is loaded to reach its directory; one above the size limit fails here and
    // gives an empty map.
    auto bytes = readDisk(path, error);
    if (!bytes || bytes->size() < 22) return out;
    const auto& b = *bytes;
    size_t end = std::string::npos;
    // The zip end record is 22 bytes plus a comment of up to 65535, so only that much of the tail
    // is searched, from the back. For a 100000-byte file the scan runs from offset 99978 down to
    // 34443.
    size_t lowest = b.size() > 22 + 65535 ? b.size() - 22 - 65535 : 0;
    for (size_t i = b.size() - 22 + 1; i-- > lowest;)
        if (le32(&b[i]) == 0x06054b50) {
            end = i;
            break;
        }
    if (end == std::string::npos) return out;
    // The end record holds the number of entries at offset 10 and the start of the central
    // directory at offset 16.
    size_t count = le16(&b[end + 10]);
    size_t pos = le32(&b[end + 16]);
    for (size_t k = 0; k < count; ++k) {
        // Each directory entry has a fixed part of 46 bytes, which must fit before its fields are
        // read. One bad entry discards the whole map, so no partial table is returned.
        if (pos + 46 > b.size() || le32(&b[pos]) != 0x02014b50) return {};
        size_t nameLen = le16(&b[pos + 28]), extraLen = le16(&b[pos + 30]), commentLen = le16(&b[pos + 32]);
        if (pos + 46 + nameLen > b.size()) return {};
        out[std::string(reinterpret_cast<const char*>(&b[pos + 46]), nameLen)] = le32(&b[pos + 16]);
        // The name, extra field and comment follow the fixed part; with a 5-byte name and no
        // others the next entry starts 51 bytes on.
        pos += 46 + nameLen + extraLen + commentLen;
    }
    return out;
}

}  // namespace

struct FileSystem::Archive {
    std::string path;        // the archive file on disk
    std::string id;          // the unique name PhysFS knows the mount by
    std::string mountPoint;  // where its entries appear in the PhysFS tree
    std::map<std::string, uint32_t> crcs;  // member name -> CRC-32 from the central directory
};

// An empty disk string is what tells readBytes to use the archive fields. The archive pointer is
// borrowed from archives_, so a Hit must not outlive the FileSystem.
struct FileSystem::Hit {
    std::string disk;                 // set for a disk file
    std::string archiveEntry;         // otherwise the PhysFS path of the entry
    const Archive* archive = nullptr;  // and the archive holding it
};

FileSystem::FileSystem() = default;

FileSystem::~FileSystem() {
    // Unmounting comes first: it makes PhysFS destroy the streams it owns, and releasePhysfs may
    // then shut the library down.
    for (auto& a : archives_) PHYSFS_unmount(a->id.c_str());
    archives_.clear();
    if (physfsHeld_) releasePhysfs();
}

// Works on the text alone and never looks at the disk, so links are not resolved. "a\b/../c/"
// becomes "a/c/", and "a/.." becomes an empty string.
std::string FileSystem::normalize(const std::string& path) {
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    const bool absolute = !p.empty() && p[0] == '/';
    const bool trailing = !p.empty() && p.back() == '/';
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= p.size()) {
        size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string seg = p.substr(i, j - i);
        i = j + 1;
        if (seg.empty() || seg == ".") continue;
        if (seg == "..") {
            // A ".." removes the segment before it. With nothing left to remove, a relative path
            // keeps it, as in "../x", while an absolute one drops it, so "/../x" becomes "/x".
            if (!parts.empty() && parts.back() != "..") parts.pop_back();
            else if (!absolute) parts.push_back(seg);
            continue;
        }
        parts.push_back(std::move(seg));
    }
    std::string out = absolute ? "/" : "";
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) out += '/';
        out += parts[k];
    }
    // The check on parts keeps a lone "/" from turning into "//".
    if (trailing && !parts.empty()) out += '/';
    return out;
}

void FileSystem::setRoot(const std::string& dir) {
    root_ = normalize(dir);
    // The closing slash lets diskPath join by plain concatenation. An empty root stays empty,
    // which leaves names relative to the working directory.
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

void FileSystem::addSearchPath(const std::string& path) {
    std::string p = normalize(path);
    if (!p.empty() && p.back() != '/') p += '/';
    // Compared after normalizing, so "img" and "img/" are one entry. A repeated path keeps its
    // first position, and that position sets its priority.
    for (const auto& existing : searchPaths_)
        if (existing == p) return;
    searchPaths_.push_back(std::move(p));
}

// Expects a normalized name. With root "game/" and search path "img/", "a.png" is tried as
// "game/img/a.png" and then as "game/a.png"; the first regular file wins.
std::optional<std::string> FileSystem::diskPath(const std::string& n) const {
    if (isAbsolute(n)) {
        if (isRegularFile(n)) return n;
        return std::nullopt;
    }
    if (n.empty() || escapesTop(n)) return std::nullopt;
    for (const auto& sp : searchPaths_) {
        std::string candidate = isAbsolute(sp) ? sp + n : root_ + sp + n;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = root_ + n;
    if (isRegularFile(candidate)) return candidate;
    return std::nullopt;
}

std::optional<FileSystem::Hit> FileSystem::locate(const std::string& name) const {
    const std::string n = normalize(name);
    // A loose file hides an archive member of the same name.
    if (auto disk = diskPath(n)) return Hit{*disk, {}};
    if (n.empty() || isAbsolute(n) || escapesTop(n)) return std::nullopt;
    for (const auto& a : archives_) {
        auto probe = [&](const std::string& entry) {
            std::string full = a->mountPoint + "/" + entry;
            PHYSFS_Stat st;
            return PHYSFS_stat(full.c_str(), &st) && st.filetype == PHYSFS_FILETYPE_REGULAR
                       ? std::optional(full)
                       : std::nullopt;
        };
        // All search paths are tried inside one archive, then the bare name, before the next
        // archive gets a turn; an earlier mount therefore wins even with a bare-name match.
        for (const auto& sp : searchPaths_) {
            // Absolute and climbing search paths have no counterpart below a mount point.
            if (isAbsolute(sp) || escapesTop(sp)) continue;
            if (auto hit = probe(sp + n)) return Hit{{}, *hit, a.get()};
        }
        if (auto hit = probe(n)) return Hit{{}, *hit, a.get()};
    }
    return std::nullopt;
}

void FileSystem::notFound(const std::string& name) const {
    if (notFoundNotice_ && log_) log_->warn("file not found: " + name);
}

bool FileSystem::mountArchive(const std::string& archivePath, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    std::optional<std::string> path = diskPath(normalize(archivePath));
    // The path as given is the fallback, which admits relative paths that diskPath turns down,
    // such as "../data.zip".
    if (!path && isRegularFile(archivePath)) path = archivePath;
    if (!path) return fail("archive not found: " + archivePath);

    // Taken once however many archives are mounted. A later failure in this method keeps the hold,
    // and the destructor gives it back.
    if (!physfsHeld_) {
        std::string why;
        if (!acquirePhysfs(why)) return fail(why);
        physfsHeld_ = true;
    }
    auto stream = ArchiveStream::open(*path);
    if (!stream) return fail("cannot open archive " + *path);

    auto archive = std::make_unique<Archive>();
    // The object's address separates FileSystems and the counter separates mounts within one, so
    // mounting the same file twice still gives two ids.
    const std::string tag = std::to_string(reinterpret_cast<uintptr_t>(this)) + "_" + std::to_string(nextArchiveId_++);
    archive->path = *path;
    // The id keeps the file's name so PhysFS tries the zip reader first.
    archive->id = "tapling_" + tag + "/" + fs::path(*path).filename().string();
    archive->mountPoint = "/tapling_" + tag;
    archive->crcs = zipCrcs(*path);
    // The final 1 appends the archive to PhysFS's search order. On failure the unique_ptr still
    // owns the stream and closes it.
    if (!PHYSFS_mountIo(&stream->io, archive->id.c_str(), archive->mountPoint.c_str(), 1))
        return fail("cannot read archive " + *path + ": " + physfsError());
    stream.release();  // now owned by PhysFS, freed on unmount
    archives_.push_back(std::move(archive));
    return true;
}

// Answers for disk files only: a name found just in an archive has no disk path and is reported as
// not found.
std::optional<std::string> FileSystem::fullPath(const std::string& name) const {
    if (auto p = diskPath(normalize(name))) return p;
    notFound(name);
    return std::nullopt;
}

bool FileSystem::exists(const std::string& name) const { return locate(name).has_value(); }

std::optional<std::vector<uint8_t>> FileSystem::readBytes(const std::string& name, std::string* error) const {
    auto hit = locate(name);
    std::optional<std::vector<uint8_t>> bytes;
    std::string why;
    if (hit && !hit->disk.empty()) {
        bytes = readDisk(hit->disk, why);
    } else if (hit) {
        const Archive& a = *hit->archive;
        // Cuts off the mount point and its slash, leaving the name as the zip directory spells it,
        // which is the key used in crcs.
        const std::string member = hit->archiveEntry.substr(a.mountPoint.size() + 1);
        bytes = readPhysfs(hit->archiveEntry, why);
        if (!bytes) {
            why = "archive " + a.path + ": member " + member + ": " + why;
        } else if (auto crc = a.crcs.find(member); crc != a.crcs.end()) {
            // The inner call with Z_NULL yields zlib's starting value for the checksum.
            uint32_t got = uint32_t(::crc32(::crc32(0L, Z_NULL, 0), bytes->data(), uInt(bytes->size())));
            if (got != crc->second) {
                why = "archive " + a.path + ": member " + member + " is damaged (its CRC does not match)";
                // Dropping the bytes sends a mismatch through the same failure branch as a failed
                // read.
                bytes.reset();
            }
        }
    }
    if (!bytes) {
        // The reason is empty only when locate found nothing. The caller's error is then set to an
        // empty string, which tells a missing file from an unreadable one.
        if (why.empty()) notFound(name);
        else if (log_) log_->warn(why);
        if (error) *error = why;
    }
    return bytes;
}

std::optional<std::string> FileSystem::readText(const std::string& name, std::string* error) const {
    auto bytes = readBytes(name, error);
    if (!bytes) return std::nullopt;
    // Copies the bytes unchanged, without converting line ends or encoding.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
