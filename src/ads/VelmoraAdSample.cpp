/*
 * A test screen for the advert library, drawn anew in every frame. Step lays out the page that
 * `state` names, and its buttons call the current manager or one of its networks directly. Enter
 * chooses the page and its manager and starts a fetch. Cells are placed by a cursor that Step
 * resets, so the order of the draw calls is the layout. Loads and shows report back by changing
 * message texts, which a later frame displays.
 */
#include "ads/VelmoraAdSample.h"

#include "ads/AdConfig.h"
#include "ads/AdManager.h"
#include "ads/plugins/banner/AdView.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "platform/Application.h"
#include "platform/input/HitBox.h"
#include "platform/input/Input.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextField.h"
#include "ui/widgets/CommonNGUILabel.h"

namespace luminar {
namespace {

constexpr const char* AD_TYPE_BOTTOM = "velmora";
constexpr std::string_view KEY_ENV = "B8vIRAV0GZ";
constexpr const char* TEST_DEVICE = "7df9b6b5650d498593759468e1bd6f38";
constexpr AdConfig::Env ENVIRONMENTS[] = {AdConfig::Env::Development, AdConfig::Env::Staging,
                                          AdConfig::Env::Production};

// The layout is measured in these units; Cell stretches them to the screen, width and height
// separately.
constexpr Vec2 DESIGN_SIZE{320, 480};
constexpr float TOP_SPACE = 100;
constexpr float TEXT_HEIGHT = 18;
constexpr int BUTTON_FONT_SIZE = 20;
constexpr float GAP = 1.5f;
constexpr float ROW_BUTTON_WIDTH = 100;
constexpr Color FIELD_ACTIVE_COLOR{1, 0.85f, 0.3f, 1};

std::string Choice(std::string_view name, bool chosen) {
    return fmt::format("{}{}", chosen ? "●" : "○", name);
}

std::string RowTitle(const auto& network) {
    return fmt::format("{}:{}", network.priority, EnumName(network.id));
}

}  // namespace

Component& VelmoraAdSample::BuildScene() {
    return Canvas::CreatePanel(Canvas::CreateRoot(), "VelmoraAdSample", 0).Add<VelmoraAdSample>();
}

void VelmoraAdSample::OnWake() {
    AdConfig& config = AdConfig::instance();
    // The current environment is the default when nothing is stored. A stored number that names no
    // environment is ignored.
    const auto stored = static_cast<AdConfig::Env>(Preferences::GetInt(KEY_ENV, ToInt(config.env)));
    if (IsEnumerator(stored)) config.env = stored;
    config.AddAdMobTestDevice(TEST_DEVICE);
}

void VelmoraAdSample::Start() {
    // An app code that was set earlier is kept.
    if (AdConfig::instance().appCode.empty()) AdConfig::instance().Init("sample", Application::Version());
    bannerSize = AdManager::GetBannerSize();
    BuildAppCodeField();
}

void VelmoraAdSample::BuildAppCodeField() {
    auto& label = node().CreateChildWith<Label>("AppCode");
    label.node().Add<HitBox>();
    // The row height is converted from design units to canvas units: on a canvas 960 high, 18
    // becomes 36.
    label.SetSize(Canvas::Width(), RoundToInt(TEXT_HEIGHT * Canvas::Height() / DESIGN_SIZE.y));
    label.SetHitBoxFollows(true);
    label.text = "sample";
    appCodeField = label.node().Add<TextField>();
    appCodeField->SetLabel(label);
    appCodeField->activeColor = FIELD_ACTIVE_COLOR;
    appCodeField->SetValue(AdConfig::instance().appCode);
    appCodeField->onChange = [this] { AdConfig::instance().Init(appCodeField->value(), Application::Version()); };
}

void VelmoraAdSample::Step() {
    // The exchange returns the old page while it sets Top, so one press either leaves a page or,
    // from Top, quits. It is not evaluated unless Back was pressed.
    if (Input::BackPressed() && std::exchange(state, State::Top) == State::Top) Application::Quit();
    // The field is a node of the scene, not part of the overlay, so it has to be hidden on the
    // other pages.
    appCodeField->node().SetActive(state == State::Top);

    cursor = TOP_SPACE;
    Text(fmt::format("lib version {}", AdConfig::LIBRARY_VERSION));
    Text(fmt::format("status bar height {}", AdManager::GetStatusBarHeight()));
    Text(fmt::format("banner size ({},{})", bannerSize.x, bannerSize.y));

    // Must come before the next line, since it is Enter that sets `adCurrent`.
    if (state == State::Top) return DrawTop();
    // A failed fetch also counts as initialized, so a page can open with empty lists.
    if (fetch.IsRunning() || !adCurrent->isInitialized()) return Text("広告会社取得中");
    if (state == State::Banner) DrawBanner();
    if (state == State::Interstitial) DrawInterstitial();
    if (state == State::Movie) DrawMovie();
    if (Button("戻る")) state = State::Top;
}

void VelmoraAdSample::Enter(State page, AdManager& manager) {
    state = page;
    adCurrent = manager;
    // The managers are told apart by address: whatever is not the default one gets the bottom
    // position.
    const bool bottom = &manager != &AdManager::instance();
    position = bottom ? BannerPosition::Bottom : BannerPosition::Top;
    movieResult.clear();
    movieLoad = {};
    // The bottom page waits for this fetch; the others only for the manager's first list.
    const RoutineHandle started = manager.GetAdNetwork();
    fetch = bottom ? started : RoutineHandle();
}

void VelmoraAdSample::DrawTop() {
    AdConfig& config = AdConfig::instance();
    for (const AdConfig::Env env : ENVIRONMENTS) {
        // The environment's number is its column. The one in the last column has to be drawn last,
        // because that cell moves the cursor to the next row.
        if (!Button(Choice(EnumName(env), env == config.env), ToInt(env), Count(ENVIRONMENTS))) continue;
        config.env = env;
        Preferences::SetInt(KEY_ENV, ToInt(env));
        Preferences::Flush();
    }
    // Takes a row in the overlay for the text field, which is then moved there.
    const OverlayGui::Area field = NextCell();
    // The overlay counts y down from the top and the screen counts it up from the bottom. On a
    // screen 960 high, a cell at 200 with height 40 has its middle at 960 - 200 - 20 = 740.
    const Vec2 middle{field.x + field.width / 2, Screen::Height() - field.y - field.height / 2};
    appCodeField->node().SetPosition({Canvas::FromScreen(middle), 0});

    AdManager& manager = AdManager::instance();
    if (Button(Choice("ミュート", manager.isMute))) manager.isMute = !manager.isMute;
    if (Button("上部の広告")) Enter(State::Banner, manager);
    if (Button("下部の広告")) Enter(State::Banner, AdManager::GetInstance(AD_TYPE_BOTTOM));
    if (Button("インタースティシャル広告")) Enter(State::Interstitial, manager);
    if (Button("動画広告")) Enter(State::Movie, manager);
    if (Button("キャッシュクリア")) {
        AdView::ClearCache();
        Log::Info("CleanCache!!");
    }
}

void VelmoraAdSample::DrawBanner() {
    const auto& networks = adCurrent->adNetworks;
    for (int i = 0; i < Count(networks); ++i) {
        const bool current = networks[i]->id == adCurrent->GetAdNetworkIdCurrent();
        if (Button(Choice(EnumName(networks[i]->id), current), i % 2, 2)) adCurrent->SetAdNetworkCurrent(networks[i]);
    }
    // With an odd number of networks the last one stands alone in the left column and the cursor
    // has not moved. This empty right cell completes the row, or the next button would be drawn
    // over it.
    if (networks.size() % 2 != 0) NextCell(1, 2);
    if (Button("バナー作成")) adCurrent->CreateBanner(position);
    if (Button("バナー破棄")) adCurrent->DestroyBanner();
    if (Button("バナー表示")) adCurrent->SetVisible(true);
    if (Button("バナー非表示")) adCurrent->SetVisible(false);
    if (Button("リロード")) adCurrent->Reload();
}

void VelmoraAdSample::DrawInterstitial() {
    const auto reportLoad = Bind(this, [this](bool loaded) {
        Log::Debug("Finish ready interstitials");
        mesasgeInterstitial = loaded ? "DL成功" : "DL失敗";
    });
    Text(mesasgeInterstitial);
    if (!adCurrent->IsReadyInterstitial()) {
        if (Button("抽選してDL")) adCurrent->ReadyInterstitial(reportLoad);
    } else if (Button("準備のできた広告を表示")) {
        adCurrent->ShowInterstitial(Bind(this, [this] {
            Log::Debug("Finish show interstitials");
            mesasgeInterstitial = "表示終了";
        }));
    }
    // 320 - 2 * 100 leaves 120 for the title, so the two buttons start at 120 and 220, and the
    // second ends at the right edge.
    constexpr float TITLE_WIDTH = DESIGN_SIZE.x - 2 * ROW_BUTTON_WIDTH;
    // Loops over a copy, because the last button of a row erases from the manager's list. The copy
    // also keeps the erased network alive until the loop is done.
    for (const auto& network : AdManager::List<AdNetworkInterstitial>(adCurrent->interstitials)) {
        OverlayGui::Text(Cell(0, TITLE_WIDTH), RowTitle(*network));
        const OverlayGui::Area loadOrShow = Cell(TITLE_WIDTH, ROW_BUTTON_WIDTH);
        if (!network->IsReady()) {
            // The callback captures its own copy of the pointer, so the network outlasts its
            // removal from the list during a load.
            if (OverlayGui::Button(loadOrShow, "DL", BUTTON_FONT_SIZE))
                network->Ready([=] { reportLoad(network->IsReady()); });
        } else if (OverlayGui::Button(loadOrShow, "表示", BUTTON_FONT_SIZE)) {
            Run(ShowInterstitial(network));
        }
        if (OverlayGui::Button(Cell(TITLE_WIDTH + ROW_BUTTON_WIDTH, ROW_BUTTON_WIDTH), "破棄", BUTTON_FONT_SIZE))
            std::erase(adCurrent->interstitials, network);
    }
}

void VelmoraAdSample::DrawMovie() {
    const auto reportShow = Bind(this, [this](bool watched) {
        Log::Debug("Finish show movies");
        movieResult = watched ? "再生成功" : "再生失敗";
    });
    const auto reportLoad = Bind(this, [this](std::shared_ptr<AdNetworkMovie> network) {
        Log::Debug("Finish ready {}", EnumName(network->id));
        if (network->IsReady()) {
            movieResult = "DL成功";
            return;
        }
        // IsReady cannot tell a failed load from one still going on, so the text names both.
        movieResult = "DL失敗 or DL中";
        // The message goes on a second line, for which Text makes the row higher.
        if (network->id == MovieNetworkId::Nend) movieResult += "\n" + network->PluginMessage();
    });
    Text(movieResult);
    if (adCurrent->IsReadyMovie()) {
        if (Button("優先順位で再生")) adCurrent->ShowMovie(reportShow);
    } else if (movieLoad.IsRunning()) {
        OverlayGui::Text(NextCell(), "準備中");
    } else if (Button("動画準備")) {
        movieLoad = adCurrent->ReadyMovie();
    }
    for (const auto& network : adCurrent->movies) {
        OverlayGui::Text(NextCell(0, 2), RowTitle(*network));
        if (!network->IsReady()) {
            if (Button("準備", 1, 2)) network->Ready([=] { reportLoad(network); });
        } else if (Button("再生", 1, 2)) {
            Run(ShowMovie(network));
        }
    }
}

// The pointer is taken by value, so the routine holds the network for as long as the advert is
// shown. The flags are read after Show has ended.
Routine VelmoraAdSample::ShowInterstitial(std::shared_ptr<AdNetworkInterstitial> network) {
    co_await network->Show();
    Log::Debug("Finish show {}", EnumName(network->id));
    mesasgeInterstitial = fmt::format("IsClick()={0}, IsError()={1}", network->IsClick(), network->IsError());
}

Routine VelmoraAdSample::ShowMovie(std::shared_ptr<AdNetworkMovie> network) {
    co_await network->Show();
    Log::Debug("Finish show {}", EnumName(network->id));
    movieResult = fmt::format("IsComplete()={0}, IsError()={1}", network->IsComplete(), network->IsError());
}

// Splits the row into equal columns: with two, each is 160 wide and column 1 starts at 160.
OverlayGui::Area VelmoraAdSample::NextCell(int column, int columns, float rowHeight) {
    const float width = DESIGN_SIZE.x / columns;
    return Cell(column * width, width, rowHeight);
}

OverlayGui::Area VelmoraAdSample::Cell(float left, float width, float rowHeight) {
    const Vec2 scale = Vec2(Screen::Width(), Screen::Height()) / DESIGN_SIZE;
    const Vec2 corner = (Vec2(left, cursor) + GAP) * scale;
    // The gap comes off both sides, so neighbouring cells stand 3 units apart.
    const Vec2 size = (Vec2(width, rowHeight) - 2 * GAP) * scale;
    // A cell that reaches the right edge ends the row. With three columns, column 1 ends near 213
    // and the cursor stays; column 2 ends near 320, beyond 318.5, and it moves down. The margin
    // absorbs rounding in the widths. `corner` was computed earlier, so this cell keeps its own
    // row.
    if (left + width > DESIGN_SIZE.x - GAP) cursor += rowHeight;
    return {corner.x, corner.y, size.x, size.y};
}

// The overlay's light text, not black: black does not read on our dark ground. Its lines are as far apart as those
// of the game's labels.
void VelmoraAdSample::Text(std::string_view text) {
    // One line takes a row of 18 units, two lines take 36.
    const auto lines = 1 + std::ranges::count(text, '\n');
    OverlayGui::Text(NextCell(0, 1, TEXT_HEIGHT * static_cast<float>(lines)), text, OverlayGui::DEFAULT_FONT_SIZE,
                     CommonNGUILabel::DEFAULT_SPACING_Y);
}

bool VelmoraAdSample::Button(std::string_view text, int column, int columns) {
    return OverlayGui::Button(NextCell(column, columns), text, BUTTON_FONT_SIZE);
}

}  // namespace luminar
