#pragma once

#include "ads/AdTypes.h"
#include "platform/scene/Node.h"

namespace luminar {

/// A network that the ad server has listed: its parameters, its weight, and the plug-in that drives it, which is added
/// to the manager's node when it is first needed.
template <class NetworkId, class Plugin>
class AdNetworkBase : public Object {
public:
    using Id = NetworkId;

    AdNetworkBase(Node& managerNode, Id id) : id(id), managerNode(managerNode) {}

    void SetParameter(const AdParameter& newParameter, int newPriority) {
        parameter = newParameter;
        priority = newPriority;
        if (plugin) plugin->SetParameter(parameter);
    }

    const Id id;
    AdParameter parameter;
    int priority = 0;

protected:
    /// Throws for a network that has no plug-in.
    virtual Plugin& GetPlugin() = 0;

    Plugin& NeedPlugin() {
        if (!plugin) {
            plugin = GetPlugin();
            plugin->SetParameter(parameter);
        }
        return *plugin;
    }

    Ref<Node> managerNode;
    Ref<Plugin> plugin;
};

/// A network of adverts that are loaded beforehand and then fill the screen. Its plug-in stays with the manager, for
/// any later network of the same id.
template <class NetworkId, class Plugin>
class AdNetworkFullScreen : public AdNetworkBase<NetworkId, Plugin> {
public:
    using AdNetworkBase<NetworkId, Plugin>::AdNetworkBase;

    /// `onFinish` is called when the load has ended, well or badly. A plug-in that cannot load may never call it.
    void Ready(Action onFinish) {
        if (IsReady()) return onFinish();
        Plugin& loader = this->NeedPlugin();
        loader.onFinishReady += onFinish;
        loader.Ready();
    }

    bool IsReady() const { return this->plugin && this->plugin->IsReady(); }
    bool IsError() const { return this->plugin && this->plugin->isError; }

    Routine Show() {
        if (this->plugin) co_await this->plugin->Show();
    }

protected:
    template <class Kind>
    Kind& GetPluginSub() {
        return this->managerNode->template GetOrAdd<Kind>();
    }
};

}  // namespace luminar
