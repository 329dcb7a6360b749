#pragma once

#include <deque>

#include "client/ConnectType.h"
#include "core/ResponseCode.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

class ConnectDialog;
class ConnectJsonObject;
class DownloadDisplay;
class FeatherManager_vol2;
class TextureWidget;

/// The first scene. While the maker's logo shows, it registers or greets the player, downloads what the device lacks
/// and fetches the player's data; then it leaves for the title. A refusal by the server ends here, in a dialog.
class BootController final : public ScreenController {
public:
    static Component& CreateScene() { return ScreenController::CreateScene<BootController>(); }

private:
    enum class State {
        INIT,
        CONNECT_ERROR,  ///< sends the error log of an earlier run
        CHECK_USER_ID,
        CONNECT_BOOT,
        CONNECT_USER_REGISTRATION,
        ERROR_DIALOG,
        DOWNLOAD_ASSETBUNDLE,
        LOAD_ASSETBUNDLE,
        CHECK_SAVE_DATA,
        CHECK_STACK_CONNECT,
        CONNECT_GET_CHALLENGE,
        CONNECT_GET_DAILY,
        CONNECT_GET_COLLECTION,
        CONNECT_GET_MISSION,
        CONNECT_GET_CUSTOME_CODE,
        CONNTCT_GET_NG_WORD_LIST,
        TO_TITLE,
    };

    void OnWake() override;
    void Start() override { Run(Init()); }
    Routine Init();
    void CreateScenery();
    Routine StartInit();

    void ChangeState(State next);
    void StartState();
    void DisplayConnectObject(bool active);

    void SendErrorLog();
    void OnFinishConnectBugReport();
    void OnFinishConnectUserRegistration();
    void OnFinishConnectBoot();
    bool Refused();

    Routine AssetBundleDownloadStart();
    Routine FeatherEffectStart(float startTime);
    Routine AssetBundleLoadStart();

    void CheckSaveData();
    void CheckStackConnect();
    void Fetch(ConnectType type);
    void OnFinishConnectCheckStack();
    Routine WaitLogo(State nextState);

    State state = State::INIT;
    /// The fetches still to make.
    std::deque<State> stackState;
    bool downloadEndFlag = false;
    bool logoFinishFlag = false;
    ResponseCode connectResponseCode = ResponseCode::ERROR_NONE_DEFINED;

    Ref<ConnectJsonObject> connectObject;
    Ref<ConnectDialog> connectDialog;
    Ref<TextureWidget> texVelmora;
    Ref<FeatherManager_vol2> featherManager_vol2;
    Ref<DownloadDisplay> downloadDisplay;
};

}  // namespace luminar
