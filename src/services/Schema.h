#pragma once

namespace Services {

class Database;

/// Creates the tables the services keep, when they are not there yet.
void CreateSchema(Database& db);

}  // namespace Services
