#pragma once

#include "results/EvalonResultsExport.h"

#include <string>

/// A results store's URL taken apart: `sqlite:PATH` or
/// `postgresql://user[:password]@host[:port]/dbname` (user, password and
/// database may be percent-encoded).
class EVALON_RESULTS_EXPORT CStoreUrl
{
public:
    /// The kinds of store.
    enum eKind
    {
        eSqlite,
        ePostgreSql
    };

    /// False, with the reason in `error`, for a URL of neither form.
    static bool parse(const std::string& url, CStoreUrl* parsed, std::string* error);

    /// The URL of an SQLite file.
    static std::string forSqliteFile(const std::string& path);

    eKind getKind() const { return m_kind; }
    /// The SQLite file.
    const std::string& getPath() const { return m_path; }
    /// The connection string SOCI's back end takes.
    std::string connectionString() const;
    /// The URL without its password, for messages.
    std::string display() const;

private:
    eKind m_kind = eSqlite;
    std::string m_path;
    std::string m_user;
    std::string m_password;
    std::string m_host;
    std::string m_port;
    std::string m_database;
};
