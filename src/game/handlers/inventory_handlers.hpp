#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

struct RequestDismantleItemMessage;
struct RequestDismantleItemsMessage;
struct RequestEnhanceSocketItemMessage;
struct RequestEquipArmorMessage;
struct RequestEquipWeaponMessage;
struct RequestRefineItemMessage;
struct RequestRemoveEnhancerFromItemMessage;
struct RequestRepairItemMessage;
struct RequestSellItemMessage;
struct RequestSellItemsMessage;
struct RequestSortItemsMessage;
struct RequestSwapOrMergeItemMessage;
struct RequestSwitchEquipWeaponSetMessage;
struct RequestUnEquipArmorMessage;
struct RequestUnEquipWeaponMessage;
struct ResponseDismantleItemMessage;
struct ResponseDismantleItemsMessage;
struct ResponseEnhanceSocketItemMessage;
struct ResponseEquipArmorMessage;
struct ResponseEquipWeaponMessage;
struct ResponseRefineItemMessage;
struct ResponseRemoveEnhancerFromItemMessage;
struct ResponseRepairEquipItemsMessage;
struct ResponseRepairItemMessage;
struct ResponseSellItemMessage;
struct ResponseSellItemsMessage;
struct ResponseSortItemsMessage;
struct ResponseSwapOrMergeItemMessage;
struct ResponseSwitchEquipWeaponSetMessage;
struct ResponseUnEquipArmorMessage;
struct ResponseUnEquipWeaponMessage;

/// Sends a client's requests about its items; each answers whether it was sent.
class IClientInventoryHandlers {
public:
    virtual ~IClientInventoryHandlers() = default;

    virtual bool RequestSwapOrMergeItem(const RequestSwapOrMergeItemMessage& data,
                                        ResponseCallback<ResponseSwapOrMergeItemMessage> callback) = 0;
    virtual bool RequestEquipWeapon(const RequestEquipWeaponMessage& data,
                                    ResponseCallback<ResponseEquipWeaponMessage> callback) = 0;
    virtual bool RequestEquipArmor(const RequestEquipArmorMessage& data,
                                   ResponseCallback<ResponseEquipArmorMessage> callback) = 0;
    virtual bool RequestUnEquipWeapon(const RequestUnEquipWeaponMessage& data,
                                      ResponseCallback<ResponseUnEquipWeaponMessage> callback) = 0;
    virtual bool RequestUnEquipArmor(const RequestUnEquipArmorMessage& data,
                                     ResponseCallback<ResponseUnEquipArmorMessage> callback) = 0;
    virtual bool RequestSwitchEquipWeaponSet(const RequestSwitchEquipWeaponSetMessage& data,
                                             ResponseCallback<ResponseSwitchEquipWeaponSetMessage> callback) = 0;
    virtual bool RequestDismantleItem(const RequestDismantleItemMessage& data,
                                      ResponseCallback<ResponseDismantleItemMessage> callback) = 0;
    virtual bool RequestDismantleItems(const RequestDismantleItemsMessage& data,
                                       ResponseCallback<ResponseDismantleItemsMessage> callback) = 0;
    virtual bool RequestEnhanceSocketItem(const RequestEnhanceSocketItemMessage& data,
                                          ResponseCallback<ResponseEnhanceSocketItemMessage> callback) = 0;
    virtual bool RequestRefineItem(const RequestRefineItemMessage& data,
                                   ResponseCallback<ResponseRefineItemMessage> callback) = 0;
    virtual bool RequestRemoveEnhancerFromItem(const RequestRemoveEnhancerFromItemMessage& data,
                                               ResponseCallback<ResponseRemoveEnhancerFromItemMessage> callback) = 0;
    virtual bool RequestRepairItem(const RequestRepairItemMessage& data,
                                   ResponseCallback<ResponseRepairItemMessage> callback) = 0;
    virtual bool RequestRepairEquipItems(ResponseCallback<ResponseRepairEquipItemsMessage> callback) = 0;
    virtual bool RequestSellItem(const RequestSellItemMessage& data,
                                 ResponseCallback<ResponseSellItemMessage> callback) = 0;
    virtual bool RequestSellItems(const RequestSellItemsMessage& data,
                                  ResponseCallback<ResponseSellItemsMessage> callback) = 0;
    virtual bool RequestSortItems(const RequestSortItemsMessage& data,
                                  ResponseCallback<ResponseSortItemsMessage> callback) = 0;
};

/// Answers the requests about its items.
class IServerInventoryMessageHandlers {
public:
    virtual ~IServerInventoryMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestSwapOrMergeItem(RequestContext context, RequestSwapOrMergeItemMessage request,
                                                        Responder<ResponseSwapOrMergeItemMessage> result) = 0;
    virtual Engine::Task<> HandleRequestEquipWeapon(RequestContext context, RequestEquipWeaponMessage request,
                                                    Responder<ResponseEquipWeaponMessage> result) = 0;
    virtual Engine::Task<> HandleRequestEquipArmor(RequestContext context, RequestEquipArmorMessage request,
                                                   Responder<ResponseEquipArmorMessage> result) = 0;
    virtual Engine::Task<> HandleRequestUnEquipWeapon(RequestContext context, RequestUnEquipWeaponMessage request,
                                                      Responder<ResponseUnEquipWeaponMessage> result) = 0;
    virtual Engine::Task<> HandleRequestUnEquipArmor(RequestContext context, RequestUnEquipArmorMessage request,
                                                     Responder<ResponseUnEquipArmorMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSwitchEquipWeaponSet(RequestContext context,
                                                             RequestSwitchEquipWeaponSetMessage request,
                                                             Responder<ResponseSwitchEquipWeaponSetMessage> result) = 0;
    virtual Engine::Task<> HandleRequestDismantleItem(RequestContext context, RequestDismantleItemMessage request,
                                                      Responder<ResponseDismantleItemMessage> result) = 0;
    virtual Engine::Task<> HandleRequestDismantleItems(RequestContext context, RequestDismantleItemsMessage request,
                                                       Responder<ResponseDismantleItemsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestEnhanceSocketItem(RequestContext context,
                                                          RequestEnhanceSocketItemMessage request,
                                                          Responder<ResponseEnhanceSocketItemMessage> result) = 0;
    virtual Engine::Task<> HandleRequestRefineItem(RequestContext context, RequestRefineItemMessage request,
                                                   Responder<ResponseRefineItemMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestRemoveEnhancerFromItem(RequestContext context, RequestRemoveEnhancerFromItemMessage request,
                                        Responder<ResponseRemoveEnhancerFromItemMessage> result) = 0;
    virtual Engine::Task<> HandleRequestRepairItem(RequestContext context, RequestRepairItemMessage request,
                                                   Responder<ResponseRepairItemMessage> result) = 0;
    virtual Engine::Task<> HandleRequestRepairEquipItems(RequestContext context, EmptyMessage request,
                                                         Responder<ResponseRepairEquipItemsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSellItem(RequestContext context, RequestSellItemMessage request,
                                                 Responder<ResponseSellItemMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSellItems(RequestContext context, RequestSellItemsMessage request,
                                                  Responder<ResponseSellItemsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSortItems(RequestContext context, RequestSortItemsMessage request,
                                                  Responder<ResponseSortItemsMessage> result) = 0;
};

} // namespace Fenwyr
