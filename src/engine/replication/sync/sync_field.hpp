#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/replication/sync/network_element.hpp"

namespace Fenwyr::Engine {

enum class SyncMode : std::uint8_t {
    ServerToAll,
    ServerToOwner,
    /// The owner writes, and the server relays to the others. The server may write too.
    OwnerToAll,
};

/// The settings and the sending of a synced field, whatever its value. Settings are made in `OnSetup` or before.
class SyncFieldBase : public NetworkElement {
public:
    SyncMode mode = SyncMode::ServerToAll;
    /// From the server. Only channel 0 is in order with spawns: on another, a change that overtakes its object is lost.
    Route route{0, Delivery::Sequenced};
    /// From the owner to the server.
    Route ownerRoute{0, Delivery::Sequenced};
    /// The least time between two updates, in seconds.
    float sendInterval = 0.1f;

    /// Runs the handlers of a waiting change and sends it, without regard to the interval.
    void SendNow();

protected:
    SyncFieldBase(NetworkBehaviour& behaviour, Delivery delivery, SyncMode mode);
    ~SyncFieldBase() = default;

    void MarkChanged();
    virtual void RaiseChange(bool isInitial) = 0;

private:
    friend class SyncSchedule;

    enum class Pending : std::uint8_t {
        Nothing,
        /// The last value went out unreliably. If no change follows it goes once more, reliably, so that peers
        /// converge.
        Repeat,
        /// The owner's value is to be passed on.
        Relay,
        /// A write here waits for its handlers and its sending.
        Change,
    };

    /// False once there is nothing more to wait for.
    bool Sync(double now);
    void Schedule(Pending pending);
    void SendPending();
    void Send(bool isRepeat);
    /// False for a repeat that brought nothing new.
    bool Store(ByteReader& reader);

    Audience StateAudience() const final;
    void AnnounceState() final;
    void EndLife() final;
    void ReceiveFromOwner(ByteReader& reader) final;
    void ReceiveFromServer(ByteReader& reader) final;

    double _lastSendTime;
    Pending _pending = Pending::Nothing;
    bool _isScheduled = false;
    bool _cameFromOwner = false;
};

/// A value that follows its writer to the other peers, declared as a member of a `NetworkBehaviour`:
///
///     Engine::SyncField<int> _level{*this, Engine::Delivery::ReliableOrdered};
///
/// `T` is anything that `ByteWriter::Write` takes. A write on a peer that is not the field's writer stays local.
template <typename T>
class SyncField : public SyncFieldBase {
public:
    /// Gets an is-initial flag and the value: on the writer at the field's next update, once for all changes since
    /// the last; elsewhere on arrival. Silent until the initial callback of each life.
    Event<bool, const T&> onChange;

    explicit SyncField(NetworkBehaviour& behaviour, Delivery delivery = Delivery::Sequenced,
                       SyncMode mode = SyncMode::ServerToAll)
        : SyncFieldBase(behaviour, delivery, mode) {}
    virtual ~SyncField() = default;

    const T& Value() const { return _value; }

    void SetValue(T value) {
        const bool isChanged = IsValueChanged(value);
        _value = std::move(value);
        if (isChanged) {
            MarkChanged();
        }
    }

protected:
    /// By default a value without `==` always counts as changed.
    virtual bool IsValueChanged(const T& newValue) const {
        if constexpr (std::equality_comparable<T>) {
            return !(_value == newValue);
        } else {
            return true;
        }
    }

private:
    void WriteState(ByteWriter& writer) const final { writer.Write(_value); }
    void ReadState(ByteReader& reader) final { _value = reader.Read<T>(); }
    void RaiseChange(bool isInitial) final {
        // A copy, so that every handler sees the same value even if one of them writes the field.
        onChange.Raise(isInitial, T(_value));
    }

    T _value{};
};

} // namespace Fenwyr::Engine
