/*
 * Lays down the SQLite tables and one index that the account, social, save, score, journal,
 * feedback and mint routes work on. The server runs it once while building its state, right after
 * opening the database and before the routes are registered, so a handler can prepare statements
 * without checking that a table exists. Times are stored as integers, and records owned by a user
 * refer back to users(id).
 */
#include "services/Schema.h"

#include "services/Database.h"

namespace Services {

// A table that already exists is left exactly as it is, whatever its columns. Adding or changing a
// column in the text below therefore reaches new databases only; an existing services.sqlite needs
// its own ALTER TABLE.
void CreateSchema(Database& db) {
    // NOCASE makes the UNIQUE checks on names and e-mails ignore ASCII case, so "Mira" and "mira"
    // cannot both register. The ON DELETE CASCADE references act only on connections where
    // SQLite's foreign_keys setting is on. UNIQUE (game_id, user_id, slot) allows one save per
    // slot. The highscores index puts the two columns compared for equality first and the ranged
    // day last, the order in which one index can serve the whole board filter.
    db.Execute(R"sql(
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY,
    user_name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    display_name TEXT NOT NULL DEFAULT '',
    picture_path TEXT NOT NULL DEFAULT '',
    pfp_chain TEXT NOT NULL DEFAULT '',
    use_pfp INTEGER NOT NULL DEFAULT 0,
    bio TEXT NOT NULL DEFAULT '',
    links TEXT NOT NULL DEFAULT '[]',
    wax_wallet TEXT NOT NULL DEFAULT '',
    eth_wallet TEXT NOT NULL DEFAULT '',
    tez_wallet TEXT NOT NULL DEFAULT '',
    mat_wallet TEXT NOT NULL DEFAULT '',
    imx_wallet TEXT NOT NULL DEFAULT '',
    role TEXT NOT NULL DEFAULT 'user',
    viewed_profile INTEGER NOT NULL DEFAULT 0,
    is_verified INTEGER NOT NULL DEFAULT 0,
    verification_code INTEGER NOT NULL,
    verification_failures INTEGER NOT NULL DEFAULT 0,
    recovery_digest TEXT,
    recovery_expires INTEGER NOT NULL DEFAULT 0,
    recovery_failures INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS tokens (
    digest TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS following (
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    follow_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    since INTEGER NOT NULL,
    PRIMARY KEY (user_id, follow_id)
);
CREATE TABLE IF NOT EXISTS loved_collections (
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    since INTEGER NOT NULL,
    PRIMARY KEY (user_id, name)
);
CREATE TABLE IF NOT EXISTS saves (
    id TEXT PRIMARY KEY,
    game_id TEXT NOT NULL,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    slot INTEGER NOT NULL,
    savejson TEXT NOT NULL,
    updated INTEGER NOT NULL,
    UNIQUE (game_id, user_id, slot)
);
CREATE TABLE IF NOT EXISTS highscores (
    id INTEGER PRIMARY KEY,
    game_id TEXT NOT NULL,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    score INTEGER NOT NULL,
    kills INTEGER NOT NULL,
    time INTEGER NOT NULL,
    detail TEXT NOT NULL,
    version TEXT NOT NULL,
    multiplier_percent INTEGER NOT NULL,
    day TEXT NOT NULL,
    posted INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS highscores_board ON highscores (game_id, version, day);
CREATE TABLE IF NOT EXISTS journal (
    id INTEGER PRIMARY KEY,
    title TEXT NOT NULL,
    message TEXT NOT NULL,
    pos_x REAL NOT NULL,
    pos_y REAL NOT NULL,
    posted INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS client_feedback (
    id INTEGER PRIMARY KEY,
    record TEXT NOT NULL,
    posted INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS mint_tokens (
    digest TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    subject TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS mints (
    id INTEGER PRIMARY KEY,
    route TEXT NOT NULL,
    minter TEXT NOT NULL,
    owner TEXT NOT NULL,
    collection TEXT NOT NULL,
    schema_name TEXT NOT NULL,
    template_id INTEGER NOT NULL,
    minted INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS feedback (
    id INTEGER PRIMARY KEY,
    title TEXT NOT NULL,
    feedback TEXT NOT NULL,
    posted INTEGER NOT NULL
);
)sql");
}

}  // namespace Services
