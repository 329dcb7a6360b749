#pragma once

#include "ads/AdTypes.h"
#include "platform/scene/Component.h"

namespace luminar {

enum class AdEvent { LOADED, LOAD_FAILED, SHOWN, SHOW_FAILED, CLICKED, COMPLETED, CLOSED };
BOOST_DESCRIBE_ENUM(AdEvent, LOADED, LOAD_FAILED, SHOWN, SHOW_FAILED, CLICKED, COMPLETED, CLOSED)

/// What a plug-in asks for beyond its account.
struct AdRequest {
    std::vector<std::string> testDevices;
};

/// A source of adverts under a plug-in. The providers are local: they contact nobody, and take turns through a few
/// campaigns that come with the game.
class AdProvider : public Component {
public:
    enum class Delivery { MAIN_THREAD, OTHER_THREAD };

    /// Ends, a moment later, with LOADED or, for an account without a key or with a bad spot id, with LOAD_FAILED. It
    /// takes the place of a load that is under way.
    void Load(const AdParameter& account, const AdRequest& request = {});

    Callback<AdEvent> onEvent;

protected:
    explicit AdProvider(Delivery delivery) : delivery(delivery) {}

    static bool Accepts(const AdParameter& account);
    /// The name of the campaign whose turn it is: the start of its sprites' names.
    static std::string NextCampaign();

    virtual void FinishLoad(bool accepted) = 0;
    void Raise(AdEvent event);
    /// Reports the tap and opens the advertiser's page.
    void FollowLink();

private:
    const Delivery delivery;
    RoutineHandle loading;
};

}  // namespace luminar
