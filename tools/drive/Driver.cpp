/*
 * Runs text commands against a game and reports the outcome as JSON. Execute splits off the verb,
 * Dispatch routes it to a handler, and the handler's Status decides between "ok" and an error.
 * Handlers wait through `frames`, act through `hand` or `monkey`, and read the screen through
 * Sight and MatchProbe. Failed commands and logged errors pile up over the run, and Complaints
 * gathers them with the missing assets.
 */
#include "tools/drive/Driver.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "base/Numbers.h"
#include "base/Text.h"
#include "client/TransitionController.h"
#include "core/GlobalData.h"
#include "engine/Grid.h"
#include "platform/Journal.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/window/Display.h"
#include "platform/window/Screenshot.h"
#include "server/Backend.h"
#include "tools/drive/FrameMeter.h"
#include "tools/drive/MatchProbe.h"

namespace luminar {
namespace {

/// The first word and the rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Without a blank, the minimum turns npos into the text's size, so the rest comes out empty
    // instead of substr throwing. Both parts are views into the caller's text.
    text = Trim(text);
    const std::size_t blank = std::min(text.find(' '), text.size());
    return {text.substr(0, blank), Trim(text.substr(blank))};
}

std::optional<Sight::Kind> KindNamed(std::string_view word) {
    if (word == "text") return Sight::Kind::TEXT;
    if (word == "sprite") return Sight::Kind::SPRITE;
    if (word == "object") return Sight::Kind::OBJECT;
    return std::nullopt;
}

/// Exactly `count` points, or none.
std::vector<Vec2> ParsePoints(std::string_view text, std::size_t count) {
    std::istringstream numbers{std::string(text)};
    std::vector<Vec2> points(count);
    for (Vec2& point : points) numbers >> point.x >> point.y;
    // The last number must read cleanly and also reach the end of the text. For one point, "10 20"
    // passes, while "10" and "10 20 30" give an empty vector. Trailing blanks would fail too, but
    // SplitWord has already trimmed them.
    return numbers && numbers.eof() ? points : std::vector<Vec2>{};
}

// Each rectangle becomes [x, y, width, height] in whole pixels. The size is rounded on its own, so
// x plus width can differ by a pixel from the rounded right edge.
nlohmann::ordered_json Describe(const std::vector<Sight::Thing>& things, const char* nameKey) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& [name, rect, node] : things) {
        const Vec2 size = rect.Size();
        list.push_back(
            {{nameKey, name},
             {"rect", {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(size.x), RoundToInt(size.y)}}});
    }
    return list;
}

}  // namespace

// Nothing ties this text to Dispatch, so a command that is added or changed there must be changed
// here as well.
const std::string_view Driver::USAGE = R"(Commands, one to a line. Points are pixels from the top-left of the screen.
  wait scene NAME | wait text TEXT | wait sprite NAME | wait object NAME | wait turn
                             each fails after 60 s of game time; TEXT is a part of a visible label
  tap text TEXT | tap sprite NAME | tap object NAME
                             wait until it takes touches; a closing " #2" picks the second from the top
  tap X Y | square F5 | drag X1 Y1 X2 Y2
  type TEXT | submit         replace the text of the selected field; press Enter
  back | pause | resume
  pick FILE                  the image picker's next answer
  run SECONDS | monkey STEPS   the monkey also tells the scenes that it has been in
  admin COMMAND...           an operator's command for the built-in backend
  shot FILE.png
  measure SECONDS            turns frames as a window would, drawing each, and tells how long they took (ms), the
                             most draw calls in one, and the memory held (MB)
  see                        what is on the screen, and what the run has done so far. In a match also
                             board (A1, B1 ... H8: X black, O white, - empty), legal and turn)";

// Members are initialised in the order of their declaration, not of this list. `hand` and `monkey`
// refer to `frames`, which must therefore be declared before them. The listener comes last, so the
// mutex and the list that it uses exist before it can be called and outlive it.
Driver::Driver(Game& game, std::optional<double> speed)
    : game(game),
      frames(game.runtime(), speed),
      hand(frames),
      monkey(hand, frames, Application::random().Fork()),
      errorListener([this](Log::Level level, std::string_view message) {
          const std::scoped_lock lock(errorsMutex);
          if (level >= Log::Level::ERROR) errors.emplace_back(message);
      }) {}

// A failure keeps whatever fields the handler had already filled in and adds "error" to them. The
// same text goes into failedCommands, from which Complaints reports it at any later time.
std::string Driver::Execute(std::string_view line) {
    const auto [verb, rest] = SplitWord(line);
    Json answer = {{"ok", true}};
    if (const Status done = Dispatch(verb, rest, answer); !done) {
        answer["ok"] = false;
        answer["error"] = failedCommands.emplace_back(fmt::format("{}: {}", Trim(line), done.error()));
    }
    // An indent of -1 keeps the answer on one line. Invalid UTF-8, which a label or a command may
    // contain, is replaced, where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Verbs whose handlers can fail return that handler's Status at once. The chain below holds the
// ones that succeed as soon as they are recognised. "run" without a valid number matches no branch
// and is reported as not a command.
Status Driver::Dispatch(std::string_view verb, std::string_view rest, Json& answer) {
    if (verb == "wait") return WaitFor(rest);
    if (verb == "tap") return Tap(rest);
    if (verb == "square") return TapSquare(rest);
    if (verb == "drag") return Drag(rest);
    if (verb == "type") return hand.Type(rest);
    if (verb == "submit") return hand.Submit();
    if (verb == "monkey") return RunMonkey(rest, answer);
    if (verb == "admin") return Administer(rest, answer);
    if (verb == "measure") return Measure(rest, answer);
    if (verb == "shot") return SaveScreenshot(rest);

    if (verb == "back") {
        hand.Back();
    } else if (verb == "pause" || verb == "resume") {
        game.runtime().SetPaused(verb == "pause");
    } else if (verb == "pick") {
        Device::OfferImage(rest);
    } else if (verb == "run" && ParseDouble(rest)) {
        frames.Run(*ParseDouble(rest));
    } else if (verb == "see") {
        See(answer);
    } else {
        return Failure{"not a command (try --help)"};
    }
    return {};
}

// An unknown word leaves `condition` empty, which fails at once instead of waiting for the time
// limit. The lambdas refer to `name` on this stack frame, which works because Await runs them
// before the function returns.
Status Driver::WaitFor(std::string_view what) {
    const auto [word, name] = SplitWord(what);
    std::function<bool()> condition;
    if (word == "scene") condition = [&] { return Scenes::ActiveName() == name; };
    if (word == "turn") condition = MatchProbe::TakesMove;
    // `kind` is captured by value because it goes out of scope at the end of this statement,
    // before the condition is first called.
    if (const auto kind = KindNamed(word)) condition = [&, kind] { return !Sight::Find(*kind, name).empty(); };
    if (!condition) return Failure{"nothing to wait for"};
    if (!frames.Await(condition)) return Failure{"it never came, in the scene " + Scenes::ActiveName()};
    return {};
}

Status Driver::Tap(std::string_view what) {
    // Coordinates are tried first; a target such as "text Play" does not parse as numbers and
    // falls through to the lookup by name.
    if (const auto points = ParsePoints(what, 1); !points.empty()) {
        hand.Tap(points[0]);
        return {};
    }
    const auto [word, name] = SplitWord(what);
    const auto kind = KindNamed(word);
    if (!kind) return Failure{"nothing to tap"};
    // The last " #" counts, and only if a number follows it. "Room #2" looks for "Room" at
    // position 2, while "Room #A" is kept whole as the name.
    const std::size_t mark = name.rfind(" #");
    const auto position = mark == std::string_view::npos ? std::nullopt : ParseInt(name.substr(mark + 2));
    return hand.Tap(*kind, position ? name.substr(0, mark) : name, position);
}

// The place of the square is asked for only after the board takes moves. Whether the move is legal
// is not checked: the answer is "ok" once the tap has been sent.
Status Driver::TapSquare(std::string_view code) {
    const auto grid = Squares::ParseMoveCode(code);
    if (!grid || !Squares::IsSquare(*grid)) return Failure{"wants a square from A1 to H8"};
    if (!frames.Await(MatchProbe::TakesMove)) return Failure{"the board never took touches"};
    hand.Tap(MatchProbe::PlaceOf(*grid));
    return {};
}

Status Driver::Drag(std::string_view text) {
    const auto points = ParsePoints(text, 2);
    if (points.empty()) return Failure{"wants two points"};
    hand.Drag(points[0], points[1]);
    return {};
}

// The scenes are written into the answer before each act, so a failure midway still tells where
// the monkey has been. The set lists each scene once, in alphabetical order. Steps are counted
// from 0 in the messages.
Status Driver::RunMonkey(std::string_view steps, Json& answer) {
    const auto count = ParseInt(steps);
    if (!count) return Failure{"wants a number of steps"};
    std::set<std::string> scenes;
    for (int step = 0; step < *count; ++step) {
        if (!Scenes::ActiveName().empty()) scenes.insert(Scenes::ActiveName());
        answer["scenes"] = scenes;
        if (!monkey.Act()) return Failure{fmt::format("{} stopped answering at step {}", Scenes::ActiveName(), step)};
        if (game.runtime().quitRequested()) return Failure{fmt::format("the game quit at step {}", step)};
    }
    return {};
}

Status Driver::Measure(std::string_view seconds, Json& answer) {
    const auto length = ParseDouble(seconds);
    if (!length || *length <= 0) return Failure{"wants a number of seconds"};
    const Result<Display*> display = Display::Any();
    if (!display) return Failure{display.error()};
    // Game time is turned into a number of frames, so 2 seconds at 30 frames a second measure 60
    // frames, however long they take to run.
    const auto figures = FrameMeter(game.runtime(), **display).Measure(RoundToInt(*length * Pace::FRAMES_PER_SECOND));
    const auto spread = [](const FrameMeter::Spread& times) {
        return Json{{"median", times.median}, {"p99", times.p99}, {"most", times.most}};
    };
    answer["frames"] = figures.frames;
    answer["step"] = spread(figures.step);
    answer["work"] = spread(figures.work);
    answer["whole"] = spread(figures.whole);
    answer["drawCalls"] = figures.mostDrawCalls;
    answer["residentMB"] = figures.residentMegabytes;
    return {};
}

// Works only when the game has a built-in backend, as backend() is null otherwise. Reading through
// std::quoted keeps a quoted phrase together: `say "good day"` gives two words. A status other
// than 0 makes the command fail with the reply's text.
Status Driver::Administer(std::string_view command, Json& answer) {
    if (!game.backend()) return Failure{"the backend is not the built-in one"};
    std::istringstream line{std::string(command)};
    std::vector<std::string> words;
    for (std::string word; line >> std::quoted(word);) words.push_back(word);
    const server::AdminReply reply = game.backend()->Admin(words);
    if (reply.status != 0) return Failure{reply.text};
    answer["text"] = reply.text;
    return {};
}

// The keys vary with the state of the game: the board's appear only while there is a board, and
// "match" only when Truth() yields something. A reader of the answer must test for them.
void Driver::See(Json& answer) const {
    const Journal& journal = Journal::instance();
    answer["scene"] = Scenes::ActiveName();
    answer["quit"] = game.runtime().quitRequested();
    answer["labels"] = Describe(Sight::Labels(), "text");
    answer["sprites"] = Describe(Sight::Sprites(), "name");
    answer["touchable"] = Describe(Sight::Touchables(), "name");
    if (MatchProbe::HasBoard()) {
        answer["board"] = MatchProbe::Discs();
        answer["legal"] = MatchProbe::MarkedSquares();
        answer["pieces"] = MatchProbe::SquaresWithPieces();
        answer["turn"] = MatchProbe::TakesMove();
    }
    if (const auto truth = MatchProbe::Truth()) {
        answer["match"] = {{"state", truth->state},
                           {"position", truth->position},
                           {"record", truth->record},
                           {"playsBlack", truth->playsBlack}};
    }
    answer["sounds"] = journal.sounds;
    answer["vibrations"] = journal.vibrations;
    answer["opened"] = journal.openedAddresses;
    answer["errors"] = Errors();
    answer["missing"] = journal.missingAssets;
}

// Checks the name first, since a scene that does not exist would otherwise only show as a wait
// that runs out. The route can be replaced once the transition scene is active, hence the first
// wait.
Status Driver::GoToScene(const std::string& scene, std::optional<GameMode> mode) {
    if (!Scenes::Exists(scene)) return Failure{fmt::format("there is no scene \"{}\"", scene)};
    if (!frames.Await([] { return Scenes::ActiveName() == Constants::SCENE_NAME_TRANSITION; }))
        return Failure{"the game did not boot"};

    // The mode is set before the route, so that it is in place when the scene loads. For the title
    // the route stays as the game left it.
    if (mode) GlobalData::instance().gameMode = *mode;
    if (scene != Constants::SCENE_NAME_TITLE) TransitionController::route() = {Constants::SCENE_NAME_TITLE, scene};
    if (!frames.Await([&] { return Scenes::ActiveName() == scene; })) return Failure{"the scene did not load"};
    return {};
}

// Returns a copy made under the lock, so callers can walk it while the listener goes on adding
// messages.
std::vector<std::string> Driver::Errors() const {
    const std::scoped_lock lock(errorsMutex);
    return errors;
}

// Nothing is cleared, so a second call repeats the earlier complaints along with the new ones.
std::vector<std::string> Driver::Complaints() const {
    std::vector<std::string> complaints;
    for (const auto& command : failedCommands) complaints.push_back("failed: " + command);
    for (const auto& error : Errors()) complaints.push_back("logged: " + error);
    for (const auto& asset : Journal::instance().missingAssets) complaints.push_back("missing: " + asset);
    return complaints;
}

}  // namespace luminar
