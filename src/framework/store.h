// ST: a small persistent key-value store (flags, numbers, texts) kept in one SQLite file.
// Each write is its own committed transaction, so a value set survives a crash or a power cut.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace qx {

class Store {
public:
    Store() = default;
    ~Store();
    Store(Store&&) noexcept;
    Store& operator=(Store&&) noexcept;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens (creating when needed) the store file, closing any store open before. A file that is
    // damaged or not a store (not a database, failing its check, a table of another shape) is
    // renamed PATH.broken-YYYYMMDD-HHMMSS, with its journal files, and a fresh store is made in its
    // place (logged). False when no file can be used; the store then keeps working in memory for
    // this run (logged). A file that is only busy or out of reach is never moved.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // The file in use; ":memory:" for the in-memory fallback; empty while closed.
    const std::string& path() const { return path_; }

    // A value of another kind under the key reads as the default.
    bool getBool(const std::string& key, bool fallback = false);
    void setBool(const std::string& key, bool value);
    double getNumber(const std::string& key, double fallback = 0);
    void setNumber(const std::string& key, double value);
    // A stored number used as a count, level or index: the number cut to a whole one when it is
    // finite and within min..max, else fallback with a warning (a damaged or edited store; NaN is
    // kept as NULL). No number under the key reads as fallback, unsaid.
    int getInt(const std::string& key, int fallback, int min, int max);
    std::string getString(const std::string& key, const std::string& fallback = "");
    void setString(const std::string& key, const std::string& value);
    bool contains(const std::string& key);
    void remove(const std::string& key);

    // Sees every write as it is made: the key and the value as text (true/false, a number as the
    // script prints it, a string in quotes; "removed" for a removal). Tests record them.
    std::function<void(const std::string& key, const std::string& value)> onWrite;

private:
    struct DbClose {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalize {
        void operator()(sqlite3_stmt* s) const;
    };
    using Db = std::unique_ptr<sqlite3, DbClose>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

    enum class Kind { Bool = 0, Number = 1, String = 2 };
    bool ensureOpen();  // a store used before open() works in memory
    // damaged (when given) says whether a failure came from the file's own content.
    bool openDb(const std::string& path, bool* damaged = nullptr);
    bool moveAside(const std::string& path);
    bool prepare(Stmt& out, const char* sql);
    void put(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue);
    // Runs the read statement for key; fn sees the row when one of that kind exists.
    bool get(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& readValue);
    void warn(const std::string& line) const;

    Db db_;
    Stmt select_, upsert_, erase_;
    std::string path_;
};

}  // namespace qx

namespace qx::ST {
// The app's store (Framework::store).
bool getBool(const std::string& key, bool fallback = false);
void setBool(const std::string& key, bool value);
double getNumber(const std::string& key, double fallback = 0);
void setNumber(const std::string& key, double value);
// Store::getInt: every stored number that becomes a count, level or index is read through it.
int getInt(const std::string& key, int fallback, int min, int max);
std::string getString(const std::string& key, const std::string& fallback = "");
void setString(const std::string& key, const std::string& value);
}  // namespace qx::ST
