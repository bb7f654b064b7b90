/*
 * Strips a scene at start when the program runs in batch mode, deactivating one list of nodes and
 * destroying the other, and otherwise leaves both alone.
 */
#include "net/server_side_cleaner.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/platform/application.hpp"

namespace Fenwyr {

void ServerSideCleaner::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("disableOnServer", disableOnServer);
    fields.Add("destroyOnServer", destroyOnServer);
}

void ServerSideCleaner::OnStart() {
    if (!Engine::Application::IsBatchMode()) {
        return;
    }
    for (Engine::Node* node : disableOnServer) {
        // Empty entries are skipped.
        if (node) {
            node->Deactivate();
        }
    }
    for (Engine::Node* node : destroyOnServer) {
        Engine::Destroy(node);
    }
}

} // namespace Fenwyr
