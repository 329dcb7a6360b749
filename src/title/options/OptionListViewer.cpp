/*
 * Fills the option list with its rows and ties each setting to OptionData. Rows start from the
 * stored value, and their callbacks write the new one back and let it be heard, felt or seen where
 * that applies. Opening the rules and the help is left to the controller, whose methods are bound
 * to the rows. Init adds the rows in the order they appear, wires up their help and lays them out
 * last.
 */
#include "title/options/OptionListViewer.h"

#include "core/device/VibrationManager.h"
#include "core/remote/ServerSwitchData.h"
#include "platform/Singleton.h"
#include "platform/widgets/RowGrid.h"
#include "title/data/OptionData.h"
#include "title/options/OptionController.h"
#include "title/options/OptionListOneButtonContainer.h"
#include "title/options/OptionListSelectContainer.h"
#include "title/options/OptionListSwitchContainer.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

using OptionType = OptionData::OptionType;
using SelectRow = OptionListSelectContainer;

// The cell is lower than the row's 125, but the plate is just 110 high, so rows one cell apart
// keep 9 between their plates.
constexpr Vec2 CELL_SIZE{630, 119};

constexpr OptionCaption RULE{"ルール設定", "RULE SETTING", HelpIndex::OPTION_RULE};
constexpr OptionCaption CURSOR{"アシスト", "ASSIST", HelpIndex::OPTION_ASSIST};
constexpr OptionCaption BGM{"BGM", "BACKGROUND MUSIC", HelpIndex::OPTION_BGM};
constexpr OptionCaption SE{"SE", "SOUND EFFECT", HelpIndex::OPTION_SE};
constexpr OptionCaption VIBRATION{"振動", "VIBRATION", HelpIndex::OPTION_VIBRATION};
constexpr OptionCaption STAMP{"スタンプ表示", "STAMP", HelpIndex::OPTION_STAMP};
constexpr OptionCaption STAMP_AND_CHAT{"スタンプ & チャット", "STAMP & CHAT", HelpIndex::OPTION_STAMP};

// The markers are sprites and wrap round, while the volumes are texts that stop at both ends, so
// one more step cannot jump from loudest to silent.
constexpr SelectRow::Choices MARKERS{SelectRow::Type::SP, OptionData::PUT_CURSOR_TYPE_LIST, true};
constexpr SelectRow::Choices VOLUMES{SelectRow::Type::STRING, OptionData::SOUND_VOLUME_SELECT_LIST, false};

OptionData& Options() {
    return OptionData::instance();
}

}  // namespace

// One shared callback for the whole program, through which other code can put further rows into
// the list. It has to be set before the list is created, because Init calls it once.
Callback<OptionListViewer&, OptionController&>& OptionListViewer::addDeveloperRows() {
    return Lazy<Callback<OptionListViewer&, OptionController&>>();
}

void OptionListViewer::Init(OptionController& controller, int scrollPanelDepth, int listHeight) {
    height = listHeight;
    BaseScrollViewer::Init(scrollPanelDepth);

    AddRow<OptionListOneButtonContainer>(RULE, Bind(&controller, &OptionController::ShowRuleSelectDialog),
                                         TextIndex::SETTING);
    AddSelectRows();
    AddSwitchRows();
    // Extra rows come after the standard ones but before the help is wired and the rows are laid
    // out, so they take part in both.
    addDeveloperRows()(*this, controller);
    // Row callbacks are set here in one pass instead of row by row, so a row added after this loop
    // would have a help button without a target.
    for (const auto& row : Rows<OptionListBaseContainer>())
        row->onClickHelp = Bind(&controller, &OptionController::ShowHelpDialog);
    LayOutRows();
}

void OptionListViewer::SetGridSize() {
    grid->cellSize = CELL_SIZE;
}

void OptionListViewer::AddSelectRows() {
    // The stored number is the index of the choice, so changing the order of a choice list changes
    // what saved settings mean.
    AddRow<SelectRow>(CURSOR, MARKERS, Options().GetOptionParam(OptionType::PUT_CURSOR_TYPE),
                      Bind(this, &OptionListViewer::OnSelectCursor));
    AddRow<SelectRow>(BGM, VOLUMES, Options().GetOptionParam(OptionType::BGM_VOLUME),
                      Bind(this, &OptionListViewer::OnSelectBgm));
    AddRow<SelectRow>(SE, VOLUMES, Options().GetOptionParam(OptionType::SE_VOLUME),
                      Bind(this, &OptionListViewer::OnSelectSe))
        .SetArrowSeType(SeType::NONE);  // it plays a sample at the new volume instead
}

void OptionListViewer::AddSwitchRows() {
    AddRow<OptionListSwitchContainer>(VIBRATION, Options().GetOptionParam(OptionType::VIBRATION), [](bool on) {
        // The setting is written first, so the sample vibration comes under the new value.
        Options().SetOptionParam(OptionType::VIBRATION, on);
        VibrationManager::Vibration();
    });
    // The server's switch changes just the caption. Both captions lead to the same stored flag and
    // the same help topic.
    const bool chat = ServerSwitchData::instance().GetBool(ServerSwitchData::SwitchKey::CHAT);
    AddRow<OptionListSwitchContainer>(chat ? STAMP_AND_CHAT : STAMP,
                                      Options().GetOptionParam(OptionType::USE_STAMP_FLG),
                                      [](bool on) { Options().SetOptionParam(OptionType::USE_STAMP_FLG, on); });
}

void OptionListViewer::OnSelectCursor(int index) {
    Options().SetOptionParam(OptionType::PUT_CURSOR_TYPE, index);
    // A step can bring back an arrow that was hidden, and the refresh starts the arrows together
    // so that it does not bob out of time.
    RefreshContainer();
}

void OptionListViewer::OnSelectBgm(int index) {
    Options().SetOptionParam(OptionType::BGM_VOLUME, index);
    // The new volume is applied to the music at once, and must be stored before this call, which
    // is given no value.
    SoundManager::instance().SetVolumeBGM();
    RefreshContainer();
}

void OptionListViewer::OnSelectSe(int index) {
    Options().SetOptionParam(OptionType::SE_VOLUME, index);
    // The sample is played after the volume has been stored, so that the player hears the level
    // just chosen.
    PlaySe(SeType::SELECT_TAB);
    RefreshContainer();
}

}  // namespace luminar
