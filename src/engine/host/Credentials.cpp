/*
 * Stores, finds and removes secrets in the desktop keyring through libsecret's blocking password
 * calls. Each operation first checks for signs of a session bus, then passes the same schema with
 * the application and name attributes, so that what was stored under a name is what a later lookup
 * or clear matches. Errors from libsecret are freed here and reach the caller only as false or an
 * empty result.
 */
#include "engine/host/Credentials.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace Engine {

namespace {

/// Our items carry the application and the item name as attributes.
const SecretSchema* Schema() {
    static const SecretSchema schema = {"org.morvanthel.Credential",
                                        SECRET_SCHEMA_NONE,
                                        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

constexpr const char* Application = "morvanthel";

/// Without a session bus libsecret would try to start one; asking it then only costs time.
bool HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty variable counts as unset. The runtime directory alone is enough, since the bus
    // socket may lie there without an address being set.
    return (address && *address) || (runtime && *runtime);
}

void Forget(GError* error) {
    if (error) g_error_free(error);
}

}  // namespace

bool Credentials::Store(std::string_view name, std::string_view secret) {
    if (!HasSessionBus()) return false;
    // A string_view need not end in a null character, but the C calls read up to one, so both are
    // copied.
    std::string key(name), value(secret);
    GError* error = nullptr;
    gboolean kept =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Morvanthel sign-in", value.c_str(),
                                   nullptr, &error, "application", Application, "name", key.c_str(), nullptr);
    Forget(error);
    return kept && !error;
}

std::optional<std::string> Credentials::Lookup(std::string_view name) {
    if (!HasSessionBus()) return std::nullopt;
    std::string key(name);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "application", Application, "name",
                                               key.c_str(), nullptr);
    Forget(error);
    // Null covers a failed call as well as a name with no item; the caller cannot tell them apart.
    if (!found) return std::nullopt;
    std::string value(found);
    secret_password_free(found);
    return value;
}

bool Credentials::Clear(std::string_view name) {
    if (!HasSessionBus()) return true;
    std::string key(name);
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "application", Application, "name", key.c_str(),
                               nullptr);
    // The call's own result is also false when no item matched, which counts as success here, so
    // only an error means failure.
    bool failed = error != nullptr;
    Forget(error);
    return !failed;
}

}  // namespace Engine
