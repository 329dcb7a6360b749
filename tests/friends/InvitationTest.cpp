/*
 * Opens the invitation dialog for each kind, taps its mail icon and reads the address that the
 * journal noted as opened. One helper does all of this and returns the last address, or an empty
 * string. The test compares the escaped text in it for a server with a public name and for one on
 * the loopback address.
 */
#include "friends/InvitationDialog.h"

#include "base/Text.h"
#include "core/user/UserData.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The mail that each kind of invitation writes, from a server with a page of its own or from one on this machine.
class InvitationTest : public KitTest {
protected:
    std::string MailFrom(const std::string& serverUrl, InvitationDialog::Type kind) {
        options.serverUrl = serverUrl;
        // The options are filled before the restart and the user data after it, so the dialog is
        // built with both in place.
        Restart();
        UserData::instance().userInfoData.friendCode = "123456789";
        panel = Canvas::CreatePanel(Canvas::CreateRoot(), "Panel", 0);
        InvitationDialog::CreateHidden(panel, kind, [] {}).Show();
        StepSeconds(0.5);
        TapPicture("icon_mail");
        const std::vector<std::string>& opened = Journal::instance().openedAddresses;
        // With nothing opened the Not matchers would pass on the empty string, but the code or the
        // masked password would still be missing.
        return opened.empty() ? "" : opened.back();
    }
};

TEST_F(InvitationTest, OnlyAServerThatOthersCanReachSendsItsPage) {
    using enum InvitationDialog::Type;
    for (const auto kind : {FRIEND, BATTLE_FREE, BATTLE_PASSWORD}) {
        // The nine digits are expected in groups of three.
        const std::string code = EscapeUri("123 456 789");
        EXPECT_THAT(MailFrom("https://lounge.example.org:8443", kind),
                    AllOf(HasSubstr(EscapeUri("をインストールしてね\n⇒https://lounge.example.org:8443/sns/kdzv.html\n")),
                          kind == BATTLE_PASSWORD ? HasSubstr(EscapeUri("「******」")) : HasSubstr(code)));
        EXPECT_THAT(MailFrom("http://127.0.0.1:8080", kind),
                    AllOf(Not(HasSubstr(EscapeUri("インストール"))), Not(HasSubstr("127.0.0.1")),
                          Not(HasSubstr(EscapeUri("\n\n\n"))),
                          kind == BATTLE_PASSWORD ? HasSubstr(EscapeUri("「******」")) : HasSubstr(code)));
    }
}

}  // namespace
}  // namespace luminar
