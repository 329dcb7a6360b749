/*
 * Turns requests for a banner into calls on one plug-in, which is added when first needed and has
 * its parameters before it is told to create anything. `created` decides whether showing or
 * reloading must make the banner first.
 */
#include "ads/networks/AdNetwork.h"

#include <stdexcept>

#include "ads/plugins/banner/AdPluginAdMob.h"
#include "ads/plugins/banner/AdPluginNend.h"
#include "ads/plugins/banner/AdPluginVelmora.h"

namespace luminar {

AdPlugin& AdNetwork::GetPlugin() {
    switch (id) {
    case Id::AdMobMediation:
    case Id::AdMob: return managerNode->Add<AdPluginAdMob>(id == Id::AdMobMediation);
    case Id::Nend: return managerNode->Add<AdPluginNend>();
    case Id::Velmora: return managerNode->Add<AdPluginVelmora>();
    default: throw std::logic_error("not supported ad network=" + EnumName(id));
    }
}

void AdNetwork::CreateBanner(AdPlugin::Position where) {
    position = where;
    AdPlugin& maker = NeedPlugin();
    // While the banner exists, a repeated call only records the new position, which is passed on
    // at the next creation after `DestroyBanner`.
    if (!std::exchange(created, true)) maker.CreateBanner(position);
}

void AdNetwork::DestroyBanner() {
    if (plugin) plugin->DestroyBanner();
    created = false;
}

void AdNetwork::SetVisible(bool visible) {
    if (visible && !created) return CreateBanner(position);
    if (plugin) plugin->SetVisible(visible);
}

void AdNetwork::Reload() {
    if (!created) return CreateBanner(position);
    plugin->Reload();
}

void AdNetwork::Retire() {
    DestroyBanner();
    if (plugin) std::exchange(plugin, nullptr)->Remove();
}

}  // namespace luminar
