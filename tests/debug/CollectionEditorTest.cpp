/*
 * Drives the debug collection editor through taps and key events, then checks the edits it hands
 * over and the layout of its rows. Both tests load three collections as master data, give pieces
 * through the shared CollectionDataManager, create the dialog hidden, fill it with SetData and
 * show it. The pieces are given before SetData, because the expected counts and states build on
 * them.
 */
#include "collection/data/CollectionDataManager.h"
#include "core/MyJsonObject.h"
#include "debug/collection/DebugCollectionEditDialog.h"
#include "platform/input/Input.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using CollectionEditorTest = KitTest;

TEST_F(CollectionEditorTest, TypedCountsAreBoundedAndHandedOverOnlyOnExecute) {
    CollectionDataMaster::OnWriteMasterData(
        MyJsonObject(R"([{"collection_id":1,"collection_type":200,"open_date":"2015-12-01"},
        {"collection_id":2,"collection_type":200,"open_date":"2015-01-01"},
        {"collection_id":3,"collection_type":200,"open_date":"2015-01-01"}])"));
    CollectionDataManager::instanse().GetPiece(2, 12);
    CollectionDataManager::instanse().GetPiece(3, 7);
    auto& editor = DebugCollectionEditDialog::CreateHidden(panel, 1, [] {});
    editor.SetData();
    editor.Show();
    StepSeconds(0.5);

    int row = 0;
    // The rows start with 0, 12 and 7 pieces. 99 is cut down to 64, 0 is taken as typed, and a
    // lone minus sign is no number, so the third row keeps its 7.
    for (const char* text : {"99", "0", "-"}) {
        TapPicture("window_input_field", row++);
        // Two backspaces are enough for the longest count here, 12.
        for (int i = 0; i < 2; ++i) Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::BACKSPACE});
        Input::Post({.kind = InputEvent::Kind::TEXT, .text = text});
        Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::ENTER});
        StepFrames(6);
    }
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"完成済み", "未取得", "未完成", "64", "7"}));

    using Edit = DebugCollectionEditDialog::EditCollectionData;
    TapPicture("button_text_execute_jp");
    // Only changed rows are listed, with the old count before the new one: 0 to 64 and 12 to 0.
    // Collection 3 still has its 7 and is left out.
    EXPECT_EQ(editor.GetEditCollectionDataList(),
              (std::vector<Edit>{{1, true, false, 0, 64}, {2, false, true, 12, 0}}));
    TapPicture("close_button");
    // Closing leaves no list at all, not even the one that execute handed over just before.
    EXPECT_FALSE(editor.GetEditCollectionDataList());
}

/// Where the text of a label is drawn, as the label aligns it to its pivot.
Rect PrintedRect(const Label& label) {
    // With a share of 0.5, a text 40 wide in a label from 0 to 100 is drawn from 50 - 20 = 30 to
    // 70; with a share of 1 it ends at the label's right edge.
    const Vec2 share = PivotPoint(label.pivot);
    const Vec2 min = label.CanvasRect().At(share) - share * label.PrintedSize();
    return {min, min + label.PrintedSize()};
}

TEST_F(CollectionEditorTest, ARowsTextsStandApartAndInsideTheirPlate) {
    CollectionDataMaster::OnWriteMasterData(
        MyJsonObject(R"([{"collection_id":1,"collection_type":200,"name":"富士の初日の出","open_date":"2015-12-01"},
        {"collection_id":2,"collection_type":200,"name":"雪の山小屋","open_date":"2015-12-01"},
        {"collection_id":3,"collection_type":200,"name":"竹林のパンダ","open_date":"2015-05-01"}])"));
    CollectionDataManager::instanse().GetPiece(1, 64);
    CollectionDataManager::instanse().GetPiece(2, 12);
    auto& editor = DebugCollectionEditDialog::CreateHidden(panel, 1, [] {});
    editor.SetData();
    editor.Show();
    StepSeconds(0.5);
    // 64, 12 and no pieces give one row in each state, so the state texts of all three kinds get
    // measured.
    ASSERT_THAT(Texts(), testing::IsSupersetOf({"完成済み", "未取得", "未完成"}));

    constexpr float BRASS_EDGE = 6;
    for (const Sprite* plate : Visible<Sprite>(panel)) {
        if (plate->pictureName() != "lobby_message_field") continue;
        const Rect inside{plate->CanvasRect().min + BRASS_EDGE, plate->CanvasRect().max - BRASS_EDGE};
        std::vector<std::pair<std::string, Rect>> parts;
        for (const Sprite* field : Visible<Sprite>(panel)) {
            if (field->pictureName() == "window_input_field" && inside.Contains(field->CanvasRect().Centre())) {
                parts.emplace_back("the number field", field->CanvasRect());
            }
        }
        ASSERT_EQ(parts.size(), 1u);
        for (const Label* label : Visible<Label>(panel)) {
            const Vec2 centre = label->CanvasRect().Centre();
            // The label that shows the typed number lies within the field and would count as an
            // overlap, so it is left out.
            if (inside.Contains(centre) && !parts.front().second.Contains(centre)) {
                parts.emplace_back(label->text, PrintedRect(*label));
            }
        }
        ASSERT_EQ(parts.size(), 5u) << "the field, the title, the open date, the state and the total";
        for (auto one = parts.begin(); one != parts.end(); ++one) {
            EXPECT_GE(one->second.min.x, inside.min.x) << one->first;
            EXPECT_LE(one->second.max.x, inside.max.x) << one->first;
            // Starting at one + 1 compares each pair once and no part with itself.
            for (auto other = one + 1; other != parts.end(); ++other) {
                EXPECT_TRUE(one->second.Intersection(other->second).IsEmpty()) << one->first << " / " << other->first;
            }
        }
    }
}

}  // namespace
}  // namespace luminar
