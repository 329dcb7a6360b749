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
    for (const char* text : {"99", "0", "-"}) {
        TapPicture("window_input_field", row++);
        for (int i = 0; i < 2; ++i) Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::BACKSPACE});
        Input::Post({.kind = InputEvent::Kind::TEXT, .text = text});
        Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::ENTER});
        StepFrames(6);
    }
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"完成済み", "未取得", "未完成", "64", "7"}));

    using Edit = DebugCollectionEditDialog::EditCollectionData;
    TapPicture("button_text_execute_jp");
    EXPECT_EQ(editor.GetEditCollectionDataList(),
              (std::vector<Edit>{{1, true, false, 0, 64}, {2, false, true, 12, 0}}));
    TapPicture("close_button");
    EXPECT_FALSE(editor.GetEditCollectionDataList());
}

}  // namespace
}  // namespace luminar
