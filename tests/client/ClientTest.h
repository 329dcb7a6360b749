#pragma once

#include <map>
#include <mutex>

#include "server/http/Form.h"
#include "server/http/HttpServer.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {

/// A run against a game server that answers as it is told to, and remembers what it was asked. Requests are named by
/// their paths below "index.php/". One without an answer gets an HTTP error.
class ClientTest : public RuntimeTest {
protected:
    ClientTest() {
        options.serverUrl = fmt::format("http://127.0.0.1:{}", http.port());
        Restart();
    }

    /// `blocks` are further members, each with a comma before it.
    static std::string Json(int code, std::string_view blocks = "") {
        return fmt::format(R"({{"system":{{"response":{},"date":"2026-06-15 12:00:00","token":"key"}}{}}})", code,
                           blocks);
    }

    void Answer(const std::string& path, std::string body) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(body);
    }

    void Withhold(const std::string& path) {
        const std::scoped_lock lock(mutex);
        answers.erase(path);
    }

    std::vector<server::Form> Asked(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return asked[path];
    }

private:
    server::Router Routes() {
        server::Router router;
        router.Add("/index.php/", [this](const server::Request& request) {
            const std::scoped_lock lock(mutex);
            asked[request.subPath].push_back(server::Form::Parse(request).value());
            if (!answers.contains(request.subPath)) return server::Response::Refusal(503, "down");
            return server::Response::Ok("text/plain", answers[request.subPath]);
        });
        return router;
    }

    std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::map<std::string, std::vector<server::Form>> asked;
    server::HttpServer http{{}, Routes()};
};

}  // namespace luminar
