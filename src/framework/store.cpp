/*
 * Keeps values in one SQLite table, with a kind number beside each so that reading under another
 * type gives the fallback. Setters report to onWrite and then write through put(); getters read
 * through get(). Both reuse statements prepared once per connection, resetting them around each
 * use, and open an in-memory database when none is open. openDb checks a file before adopting it,
 * while open decides whether to move it aside and retry or to fall back to memory.
 */
#include "framework/store.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/context.h"
#include "engine/value.h"
#include "framework/framework.h"

namespace qx {

void Store::DbClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void Store::StmtFinalize::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

Store::~Store() { close(); }
Store::Store(Store&&) noexcept = default;
// Closes its own store first, so the old statements still go before the old connection. Without
// the self check that close would destroy the very store being assigned.
Store& Store::operator=(Store&& o) noexcept {
    if (this != &o) {
        close();
        db_ = std::move(o.db_);
        select_ = std::move(o.select_);
        upsert_ = std::move(o.upsert_);
        erase_ = std::move(o.erase_);
        path_ = std::move(o.path_);
        onWrite = std::move(o.onWrite);
    }
    return *this;
}

void Store::warn(const std::string& line) const {
    // With no current context the warning is dropped, so a store can be closed or used outside
    // one.
    if (auto* c = engine::Context::currentOrNull()) c->log.warn("store: " + line);
}

void Store::close() {
    // Statements go before the connection they belong to.
    select_.reset();
    upsert_.reset();
    erase_.reset();
    db_.reset();
    path_.clear();
}

// Compiles against db_, which must be set first. On failure out keeps what it held.
bool Store::prepare(Stmt& out, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &s, nullptr) != SQLITE_OK) {
        warn(std::string("cannot prepare statement: ") + sqlite3_errmsg(db_.get()));
        sqlite3_finalize(s);
        return false;
    }
    out.reset(s);
    return true;
}

namespace {

// Errors that say the file itself is bad, not that it is busy or out of reach.
bool isDamage(int rc) {
    // The low byte is the primary code; extended codes add detail above it. SQLITE_CORRUPT_VTAB,
    // 267, becomes 11, SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

bool Store::moveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Only a regular file is renamed; a directory or an absent path gives false, and open then
    // falls back to memory.
    if (!fs::is_regular_file(path, ec)) return false;
    std::string aside = path + ".broken-" + utcStamp();
    // The stamp counts whole seconds, so a second damaged file within the same one gets "-2", then
    // "-3".
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".broken-" + utcStamp() + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        warn("cannot move " + path + " aside: " + ec.message());
        return false;
    }
    // The journal files belong to the damaged file: they go with it, or they would be replayed
    // into the fresh one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code e2;
        if (fs::exists(path + suffix, e2)) fs::rename(path + suffix, aside + suffix, e2);
    }
    warn(path + " was moved aside to " + aside + "; a fresh store is made");
    return true;
}

bool Store::openDb(const std::string& path, bool* damaged) {
    if (damaged) *damaged = false;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);  // owns the handle even when opening failed
    if (rc != SQLITE_OK) {
        warn("cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"));
        return false;
    }
    // A lock held by another connection is waited on for up to 2000 ms before SQLite reports busy.
    sqlite3_busy_timeout(raw, 2000);
    // The file is checked and its table tried before anything is written to it, so a file that is
    // not a store of ours is moved aside as it was found. Damage further in the file shows here
    // rather than at some later read.
    char* err = nullptr;
    std::string check;
    rc = sqlite3_exec(
        raw, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            auto& s = *static_cast<std::string*>(out);
            // A sound file gives the single row "ok"; otherwise each row is a problem, and the
            // first is enough for the log.
            if (s.empty() && values[0]) s = values[0];
            return 0;
        },
        &check, &err);
    // Both tests are needed: the check can run without error and still report problems in its
    // rows.
    if (rc != SQLITE_OK || check != "ok") {
        warn("cannot use " + path + ": " + (err ? std::string(err) : check.empty() ? "damaged" : check));
        sqlite3_free(err);
        // A completed check that did not say "ok" is damage; a failed one counts only if its code
        // says so, which keeps a busy file from being moved.
        if (damaged) *damaged = rc == SQLITE_OK || isDamage(rc);
        return false;
    }
    // The value column has no declared type, so SQLite applies no conversion: the text "12" stays
    // text and a double stays a double.
    rc = sqlite3_exec(raw, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);",
                      nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        warn("cannot set up " + path + ": " + (err ? err : "unknown error"));
        sqlite3_free(err);
        if (damaged) *damaged = isDamage(rc);
        return false;
    }
    // Adopted before the statements are prepared, because prepare() works on db_. Failures from
    // here on must therefore close() the store again.
    db_ = std::move(db);
    path_ = path;
    if (!prepare(select_, "SELECT kind, value FROM kv WHERE key = ?1") ||
        !prepare(upsert_,
                 "INSERT INTO kv (key, kind, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value") ||
        !prepare(erase_, "DELETE FROM kv WHERE key = ?1")) {
        // A table of that name in another shape: the file is not a store of ours.
        if (damaged) *damaged = (sqlite3_errcode(db_.get()) & 0xff) == SQLITE_ERROR;
        // Comes after the error code is read, since that code lives in the connection closed here.
        close();
        return false;
    }
    // WAL keeps the file consistent through a crash; FULL syncs every commit to the disk.
    rc = sqlite3_exec(db_.get(), "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        warn("cannot set up " + path + ": " + (err ? err : "unknown error"));
        sqlite3_free(err);
        if (damaged) *damaged = isDamage(rc);
        close();
        return false;
    }
    return true;
}

// Tries the path at most twice, the second time only after damage and a successful move. The
// result tells whether the file is in use, not whether the store works: after false, path() is
// ":memory:" if the fallback opened.
bool Store::open(const std::string& path) {
    close();
    bool damaged = false;
    if (openDb(path, &damaged)) return true;
    close();
    // No damaged flag is asked for this time, so one call moves at most one file aside.
    if (damaged && moveAside(path) && openDb(path)) return true;
    close();
    openDb(":memory:");
    return false;
}

bool Store::ensureOpen() {
    if (db_) return true;
    warn("used before it was opened; values are kept in memory only");
    // Once this succeeds db_ is set and the warning is not repeated. A later open() closes this
    // database, and the values put in it are lost.
    return openDb(":memory:");
}

// Inserts or replaces the row for key. The key and kind are bound here; bindValue must fill
// parameter 3.
void Store::put(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue) {
    if (!ensureOpen()) return;
    sqlite3_stmt* s = upsert_.get();
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement never points into a
    // caller's string.
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, int(kind));
    bindValue(s);
    if (sqlite3_step(s) != SQLITE_DONE) warn("cannot write \"" + key + "\": " + sqlite3_errmsg(db_.get()));
    sqlite3_reset(s);
}

// True only when a row of the asked kind was read. After setNumber("a", 3), getBool("a") finds
// kind 1 instead of 0, so readValue is not run and the fallback stands.
bool Store::get(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& readValue) {
    if (!ensureOpen()) return false;
    sqlite3_stmt* s = select_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    bool found = false;
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_int(s, 0) == int(kind)) {
            readValue(s);
            found = true;
        }
    } else if (rc != SQLITE_DONE) {
        warn("cannot read \"" + key + "\": " + sqlite3_errmsg(db_.get()));
    }
    // Ends the read, which would otherwise stay open on the database. Text pointers from the row
    // go stale here, so readValue must copy what it keeps.
    sqlite3_reset(s);
    return found;
}

bool Store::getBool(const std::string& key, bool fallback) {
    bool out = fallback;
    get(key, Kind::Bool, [&](sqlite3_stmt* s) { out = sqlite3_column_int(s, 1) != 0; });
    return out;
}

void Store::setBool(const std::string& key, bool value) {
    // Called before the write, so the callback also sees a value that then fails to be stored.
    if (onWrite) onWrite(key, value ? "true" : "false");
    put(key, Kind::Bool, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value ? 1 : 0); });
}

namespace {
// SQLite keeps NaN as NULL.
double storedNumber(sqlite3_stmt* s) {
    // The NULL test is needed because sqlite3_column_double would turn NULL into 0.
    return sqlite3_column_type(s, 1) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                    : sqlite3_column_double(s, 1);
}
}  // namespace

double Store::getNumber(const std::string& key, double fallback) {
    double out = fallback;
    get(key, Kind::Number, [&](sqlite3_stmt* s) { out = storedNumber(s); });
    return out;
}

void Store::setNumber(const std::string& key, double value) {
    if (onWrite) onWrite(key, engine::formatNumber(value));
    put(key, Kind::Number, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

// The range is tested on the uncut number: with 0..5, 4.9 gives 4, but 5.5 and -0.5 give the
// fallback although cutting would bring them within range.
int Store::getInt(const std::string& key, int fallback, int min, int max) {
    double v = 0;
    if (!get(key, Kind::Number, [&](sqlite3_stmt* s) { v = storedNumber(s); })) return fallback;
    // Compared as doubles, before any conversion: 1e20 or infinity never reaches an int.
    if (std::isfinite(v) && v >= double(min) && v <= double(max)) return int(std::trunc(v));
    char shown[32];
    // 17 digits identify a double exactly; with sign, point and exponent that is at most 24
    // characters, which fits.
    std::snprintf(shown, sizeof shown, "%.17g", v);
    warn("\"" + key + "\" holds " + (std::isnan(v) ? std::string("no number") : std::string(shown)) +
         ", not within " + std::to_string(min) + ".." + std::to_string(max) + "; " + std::to_string(fallback) +
         " is used");
    return fallback;
}

std::string Store::getString(const std::string& key, const std::string& fallback) {
    std::string out = fallback;
    get(key, Kind::String, [&](sqlite3_stmt* s) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        // Asked after sqlite3_column_text, so it counts the bytes of that UTF-8 text. The explicit
        // length keeps any zero bytes inside the string.
        int n = sqlite3_column_bytes(s, 1);
        out = text ? std::string(text, size_t(n)) : std::string();
    });
    return out;
}

void Store::setString(const std::string& key, const std::string& value) {
    if (onWrite) onWrite(key, "\"" + value + "\"");
    put(key, Kind::String,
        [&](sqlite3_stmt* s) { sqlite3_bind_text(s, 3, value.data(), int(value.size()), SQLITE_TRANSIENT); });
}

// Looks at the key alone, so it can be true while a getter of another kind gives its fallback. A
// failed read also answers false, without a warning.
bool Store::contains(const std::string& key) {
    if (!ensureOpen()) return false;
    sqlite3_stmt* s = select_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_reset(s);
    return found;
}

void Store::remove(const std::string& key) {
    if (onWrite) onWrite(key, "removed");
    if (!ensureOpen()) return;
    sqlite3_stmt* s = erase_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    // Deleting an absent key also ends in SQLITE_DONE, so it gives no warning, though onWrite has
    // already been told "removed".
    if (sqlite3_step(s) != SQLITE_DONE) warn("cannot remove \"" + key + "\": " + sqlite3_errmsg(db_.get()));
    sqlite3_reset(s);
}

}  // namespace qx

namespace qx::ST {
// These functions go through the framework's Store object, so they share its connection and its
// onWrite sees their writes.
bool getBool(const std::string& key, bool fallback) { return fw().store.getBool(key, fallback); }
void setBool(const std::string& key, bool value) { fw().store.setBool(key, value); }
double getNumber(const std::string& key, double fallback) { return fw().store.getNumber(key, fallback); }
void setNumber(const std::string& key, double value) { fw().store.setNumber(key, value); }
int getInt(const std::string& key, int fallback, int min, int max) { return fw().store.getInt(key, fallback, min, max); }
std::string getString(const std::string& key, const std::string& fallback) {
    return fw().store.getString(key, fallback);
}
void setString(const std::string& key, const std::string& value) { fw().store.setString(key, value); }
}  // namespace qx::ST
