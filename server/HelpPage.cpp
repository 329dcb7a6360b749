/*
 * Serves one fixed HTML page, held in the program as a raw string.
 */
#include "server/HelpPage.h"

namespace luminar::server {
namespace {

// The game links to the sections "99_02" and "04_04".
constexpr const char* PAGE = R"html(<!DOCTYPE html>
<html lang="ja">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>リバーシ ルミナール</title>
<style>
body { max-width: 36em; margin: 2em auto; padding: 0 1em; background: #f3e7cd; color: #4a2c10; font: 1rem/1.8 sans-serif }
h2 { border-bottom: 1px solid #b08d4a }
</style>
<h1>リバーシ ルミナール</h1>
<p>100人のコンピュータとの対戦、日替わりのゲーム、オンライン対戦が楽しめるリバーシです。
<h2>遊び方</h2>
<p>黒から交互に石を置き、はさんだ相手の石を裏返します。置ける場所がないときはパスになります。
どちらも置けなくなったとき、石の多い方が勝ちです。
<h2>ライフ</h2>
<p>ゲームに勝てなかったとき、ライフを1個消費します。ライフは時間がたつと回復します。
<h2>ランキング</h2>
<p>トーナメントの対戦では、終局時の占有率がそのままポイントになります。
<h2 id="04_04">データの引き継ぎ</h2>
<p>新しい端末で「ユーザー名」と「お客様コード」を入力すると、データを引き継げます。
引き継いだあと、前の端末では遊べなくなります。お客様コードは他の人に教えないでください。
<h2 id="99_02">アイコン</h2>
<p>アイコンは他のプレイヤーにも表示されます。他人の権利を侵す画像や、不快に感じられる画像は使わないでください。
</html>
)html";

}  // namespace

// The request is ignored, so each path routed here gets the same bytes. The browser finds a
// section such as #04_04 by itself and does not send that part of the link, so the ids in the page
// must stay as the game links to them.
Response AnswerHelpPage(const Request&) {
    return Response::Ok("text/html; charset=utf-8", PAGE);
}

}  // namespace luminar::server
