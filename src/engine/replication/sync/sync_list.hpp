#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/base/objects/record_list.hpp"
#include "engine/replication/sync/network_element.hpp"

namespace Fenwyr::Engine {

/// The settings and the sending of a synced list, whatever its elements.
class SyncListBase : public NetworkElement {
public:
    /// Keeps the list from all clients but the owner's. Set in `OnSetup` or before.
    bool forOwnerOnly = false;

    /// Gets the operation and its index after the change; on the server, inside the operation. Silent until the
    /// initial callbacks of each life, which are one `AddInitial` for each element.
    Event<ListOperation, int> onOperation;

protected:
    explicit SyncListBase(NetworkBehaviour& behaviour);
    ~SyncListBase() = default;

    /// False, with a logged error, on a client's spawned object.
    bool IsWritable() const;
    /// Sends a change that has been made, then runs the handlers.
    void Publish(ListOperation operation, int index);

    virtual int ElementCount() const = 0;
    virtual void WriteElement(ListOperation operation, int index, ByteWriter& writer) const = 0;
    /// Makes a received change, whose index is known to be good, without reporting it.
    virtual void Apply(ListOperation operation, int index, ByteReader& reader) = 0;

private:
    bool Fits(ListOperation operation, int index) const;

    Audience StateAudience() const final { return forOwnerOnly ? Audience::Owner : Audience::Everyone; }
    void AnnounceState() final;
    void ReceiveFromOwner(ByteReader& reader) final;
    void ReceiveFromServer(ByteReader& reader) final;
};

/// A list that the server writes and clients follow, operation by operation, reliably and in order. It is declared as
/// a member of a `NetworkBehaviour`:
///
///     Engine::SyncList<CharacterSkill> _skills{*this};
///
/// `T` is anything that `ByteWriter::Write` takes. Until its object is spawned it is a plain list on any peer.
template <typename T>
class SyncList : public IList<T>, public SyncListBase {
public:
    explicit SyncList(NetworkBehaviour& behaviour) : SyncListBase(behaviour) {}

protected:
    /// A list whose `Set` and `Dirty` need to carry only part of an element overrides these two. The reader starts
    /// from its own element, `(*this)[index]`.
    virtual void SerializeValueForSetOrDirty(int index, ByteWriter& writer, const T& value) const {
        writer.Write(value);
    }
    virtual T DeserializeValueForSetOrDirty(int index, ByteReader& reader) const { return reader.Read<T>(); }

private:
    bool MayChange() const final { return IsWritable(); }
    void OnChanged(ListOperation operation, int index) final { Publish(operation, index); }

    int ElementCount() const final { return this->Count(); }
    void WriteState(ByteWriter& writer) const final { writer.Write(this->Items()); }
    void ReadState(ByteReader& reader) final { this->Storage() = reader.Read<std::vector<T>>(); }

    void WriteElement(ListOperation operation, int index, ByteWriter& writer) const final {
        if (operation == ListOperation::Add || operation == ListOperation::Insert) {
            writer.Write((*this)[index]);
        } else if (operation == ListOperation::Set || operation == ListOperation::Dirty) {
            SerializeValueForSetOrDirty(index, writer, (*this)[index]);
        }
    }

    void Apply(ListOperation operation, int index, ByteReader& reader) final {
        std::vector<T>& items = this->Storage();
        if (operation == ListOperation::Add || operation == ListOperation::Insert) {
            items.insert(items.begin() + index, reader.Read<T>());
        } else if (operation == ListOperation::Set || operation == ListOperation::Dirty) {
            items[static_cast<std::size_t>(index)] = DeserializeValueForSetOrDirty(index, reader);
        } else if (operation == ListOperation::Clear) {
            items.clear();
        } else {
            items.erase(items.begin() + index);
        }
    }
};

} // namespace Fenwyr::Engine
