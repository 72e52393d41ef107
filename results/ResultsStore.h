#pragma once

#include "results/Attempt.h"
#include "results/EvalonResultsExport.h"

#include <memory>
#include <string>
#include <vector>

/// Where attempts are kept: an SQLite file on this machine or a PostgreSQL
/// database for a room, chosen by a URL. Every write is one transaction; every
/// failure returns false with a message that names the store and the reason.
class EVALON_RESULTS_EXPORT CResultsStore
{
public:
    /// Which attempts listAttempts() returns.
    struct SFilter
    {
        std::string m_attemptId;             ///< empty: any attempt
        std::string m_assessmentFingerprint; ///< empty: any version
        std::string m_assessmentFile;        ///< empty: any file
        std::string m_taker;                 ///< empty: any taker
        bool m_submittedOnly = false;        ///< leave attempts in progress out
        bool m_questionTexts = true;         ///< false: each question's text read as empty
        /// Attempts of this assessment fingerprint are read without each
        /// question's file, fingerprint, text and correct answers, which a
        /// caller that has the assessment knows; empty: read everything.
        std::string m_knownVersion;
    };

    virtual ~CResultsStore();

    /// Opens the store `url` names, creating or upgrading its schema:
    ///   sqlite:PATH                                  an SQLite file
    ///   postgresql://user[:password]@host[:port]/dbname
    /// Null, with the reason in `error`, when the URL is not understood, the
    /// store cannot be reached, is not a results store, or was written by a
    /// newer version of this program.
    static std::unique_ptr<CResultsStore> open(const std::string& url, std::string* error);

    /// "the results store /path/results.sqlite" or "the results store
    /// postgresql://user@host:5432/db" (never the password), for messages.
    virtual std::string describe() const = 0;

    /// Stores the attempt whole, its row and every question, in one
    /// transaction. Nothing changes when the store already holds the same
    /// attempt at the same or a later revision, or holds it submitted: the
    /// same attempt sent twice is one attempt.
    virtual bool saveAttempt(const CAttempt& attempt, std::string* error) = 0;
    /// Reads one attempt; false when the store has none with that id.
    virtual bool loadAttempt(const std::string& id, CAttempt* attempt, std::string* error) = 0;
    /// Every attempt the filter lets through, oldest start first, whole.
    virtual bool listAttempts(const SFilter& filter, std::vector<CAttempt>* attempts, std::string* error) = 0;
    /// Removes an attempt and its questions; true when there was none.
    virtual bool deleteAttempt(const std::string& id, std::string* error) = 0;

    /// The schema version this program writes; a store of a higher one is
    /// refused.
    static int schemaVersion();
};
