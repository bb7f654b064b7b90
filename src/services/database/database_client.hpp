#pragma once

#include "engine/base/tasks/task.hpp"
#include "services/database/database_operations.hpp"

namespace Fenwyr {

/// The one way from the server roles to the database. Every operation sends its request during the call, so a caller
/// that only records something may drop the task; any number may be under way at once.
class IDatabaseClient {
public:
    virtual ~IDatabaseClient() = default;

#define FENWYR_DATABASE_CLIENT_OPERATION(function, name, code, Request, Answer, path)                                  \
    virtual DatabaseTask<Answer> function(Request request) = 0;
    FENWYR_DATABASE_OPERATIONS(FENWYR_DATABASE_CLIENT_OPERATION)
#undef FENWYR_DATABASE_CLIENT_OPERATION

    /// The clean-up of reserved storage has no request record of its own.
    Engine::Task<DatabaseApiResult> DeleteAllReservedStorageAsync() { return DeleteAllReservedStorageAsync({}); }
};

/// Declares the operations of `IDatabaseClient` as overrides, inside a class that implements it.
#define FENWYR_DATABASE_CLIENT_OVERRIDE(function, name, code, Request, Answer, path)                                   \
    DatabaseTask<Answer> function(Request request) override;

} // namespace Fenwyr
