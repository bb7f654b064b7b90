#pragma once

#include "engine/replication/sync/network_element.hpp"

#include <tuple>

namespace Fenwyr::Engine {

enum class CallKind : std::uint8_t { Command, ToAll, OwnerSendableToAll, ToOwner };

/// The sending and the admission of a remote call, whatever its arguments.
class RemoteCallBase : public NetworkElement {
public:
    Route route;

protected:
    enum class Outcome : std::uint8_t { Refused, Sent, RunHere };

    /// Any method, kept without its type. It is only ever called as the type that it came from.
    using AnyMethod = void (NetworkBehaviour::*)();

    RemoteCallBase(NetworkBehaviour& behaviour, CallKind kind, Route route);
    ~RemoteCallBase() = default;

    Outcome Send(Payload arguments) const;
    /// Passes on a call that the owner sent to all, once its arguments are known to be good.
    void RelayIfToAll(Payload arguments) const;

    /// Reads the arguments and runs the method.
    virtual void Run(ByteReader& reader) = 0;

private:
    void ReceiveFromOwner(ByteReader& reader) final;
    void ReceiveFromServer(ByteReader& reader) final;

    CallKind _kind;
};

/// Calls a method of the same component on other peers. It is declared as a member of a `NetworkBehaviour`, by one of
/// the four names below, and then called like a method:
///
///     Engine::Command<ObjectId> CallCmdPickup{*this, &Hero::CmdPickup};
///     Engine::CallToAll<int, bool> CallRpcPlay{*this, &Hero::RpcPlay, {3, Engine::Delivery::Unreliable}};
///
/// The method may be virtual, private or declared further down; it takes the arguments by value or by constant
/// reference, and what it returns is ignored. An argument is anything that `ByteWriter::Write` takes.
template <CallKind Kind, typename... Arguments>
class RemoteCall final : public RemoteCallBase {
public:
    template <typename Class, typename Answer, typename... Parameters>
    RemoteCall(std::type_identity_t<Class>& behaviour, Answer (Class::*method)(Parameters...), Route route = {})
        : RemoteCallBase(behaviour, Kind, route),
          _method(reinterpret_cast<AnyMethod>(static_cast<Answer (NetworkBehaviour::*)(Parameters...)>(method))),
          _invoke(&Invoke<Answer, Parameters...>) {}

    /// False when the object is not spawned, or this peer may not make the call.
    bool operator()(const Arguments&... arguments) const {
        const Outcome outcome = Send([&](ByteWriter& writer) { writer.Write(arguments...); });
        if (outcome == Outcome::RunHere) {
            _invoke(Behaviour(), _method, arguments...);
        }
        return outcome != Outcome::Refused;
    }

private:
    template <typename Answer, typename... Parameters>
    static void Invoke(NetworkBehaviour& behaviour, AnyMethod method, const Arguments&... arguments) {
        (void)(behaviour.*reinterpret_cast<Answer (NetworkBehaviour::*)(Parameters...)>(method))(arguments...);
    }

    void Run(ByteReader& reader) override {
        // Braces, because they read from left to right.
        const std::tuple<Arguments...> received{reader.Read<Arguments>()...};
        std::apply(
            [this](const Arguments&... arguments) {
                RelayIfToAll([&](ByteWriter& writer) { writer.Write(arguments...); });
                _invoke(Behaviour(), _method, arguments...);
            },
            received);
    }

    AnyMethod _method;
    void (*_invoke)(NetworkBehaviour&, AnyMethod, const Arguments&...);
};

/// Runs on the server: sent by the object's owner, or run inside the call on the server itself.
template <typename... Arguments>
using Command = RemoteCall<CallKind::Command, Arguments...>;

/// Made by the server: runs there inside the call, and then on each remote subscriber.
template <typename... Arguments>
using CallToAll = RemoteCall<CallKind::ToAll, Arguments...>;

/// The same, but the owner may make it too; it then goes by way of the server and also comes back to the owner.
template <typename... Arguments>
using OwnerCallToAll = RemoteCall<CallKind::OwnerSendableToAll, Arguments...>;

/// Made by the server: runs on the owning client, in order with the other messages to it.
template <typename... Arguments>
using CallToOwner = RemoteCall<CallKind::ToOwner, Arguments...>;

} // namespace Fenwyr::Engine
