#pragma once

#include "base/Text.h"
#include "collection/data/CollectionDataMaster.h"
#include "core/GlobalData.h"
#include "core/save/MasterSource.h"
#include "core/user/UserData.h"
#include "tests/client/ClientTest.h"
#include "tests/ui/KitTest.h"

namespace luminar {

/// The end of a game: a panel, a server that accepts every report, and user 1 with three lives on 15 June 2026.
class ResultTest : public ClientTest {
protected:
    ResultTest() {
        UserData::instance().userInfoData.userId = "1";
        global.serverTime = DateTime::From(2026, 6, 15);
        global.serverConstantsData.lifeRecoveryMax = 5;
        global.nowLife = 3;
        global.lifeRecoveryTime = GlobalData::LifeClock();
        CollectionDataMaster::OnWriteMasterData(MasterSource::ParseCsv(
            "1,0\n2,0\n1001,200,2024-11-01\n", {"collection_id", "collection_type", "open_date"}));
        for (const char* path : {"challenge/finish", "daily/finish", "local/finish", "gme/top", "collection/save"}) {
            Answer(path, Json(200));
        }
    }

    ~ResultTest() override { EXPECT_THAT(Journal::instance().missingAssets, testing::IsEmpty()); }

    /// An action that notes its name in `calls`.
    Action Noting(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    /// The named fields of the last request to `path`, as "a=1 b=2"; a missing one is "-".
    std::string Sent(const std::string& path, std::string_view names) {
        const std::vector<server::Form> forms = Asked(path);
        if (forms.empty()) return "nothing";
        std::vector<std::string> fields;
        for (const std::string& name : Split(names, ' ')) {
            const auto value = forms.back().Find(name);
            fields.push_back(name + "=" + (value ? std::string(*value) : "-"));
        }
        return Join(fields, " ");
    }

    /// The names of the fields of the last request to `path`, in the order sent, from `first` on: those that come
    /// before it are every request's.
    std::string SentOrder(const std::string& path, std::string_view first) {
        const std::vector<server::Form> forms = Asked(path);
        if (forms.empty()) return "nothing";
        std::vector<std::string> names;
        for (const auto& [name, value] : forms.back().fields) {
            if (name == first || !names.empty()) names.push_back(name);
        }
        return Join(names, " ");
    }

    std::vector<Sprite*> Shown(std::string_view picture) const {
        std::vector<Sprite*> sprites = Visible<Sprite>(panel);
        std::erase_if(sprites, [&](Sprite* sp) { return !Contains(sp->pictureName(), picture); });
        return sprites;
    }

    bool Sees(std::string_view part) const {
        return std::ranges::any_of(Visible<Label>(panel), [&](Label* label) { return Contains(label->text, part); });
    }

    /// Taps the first sprite whose name has `picture` in it.
    void TapSprite(std::string_view picture) {
        const std::vector<Sprite*> sprites = Shown(picture);
        ASSERT_FALSE(sprites.empty()) << picture;
        Tap(sprites.front()->CanvasRect().Centre());
    }

    GlobalData& global = GlobalData::instance();
    Ref<Node> panel = Canvas::CreatePanel(Canvas::CreateRoot(), "Panel", 0);
    std::vector<std::string> calls;
};

}  // namespace luminar
