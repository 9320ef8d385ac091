#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "core/MonoSingleton.h"
#include "engine/base/Json.h"
#include "online/web/Replies.h"
#include "online/web/WebExchange.h"

namespace gf {

/// Turns statements into typed replies, for the web-service singleton T.
template <class T>
class WebApiManagerCore : public MonoSingleton<T> {
public:
    /// A reading statement's rows; none after any failure.
    template <class List>
    RoutineOf<std::shared_ptr<List>> Query(std::string q, std::string url = WebExchange::kUsualAddress) {
        const auto json = co_await WebExchange::Send(KeyCode, q, PropertiesFromType<typename List::Row>(), url);
        std::optional<List> reply = FromJson<List>(json.value_or(""));
        co_return reply && reply->IsComplete() ? std::make_shared<List>(std::move(*reply)) : nullptr;
    }

    /// Whether a writing statement succeeded.
    RoutineOf<bool> Query(std::string q, std::string url = WebExchange::kUsualAddress) {
        const auto json = co_await WebExchange::Send(KeyCode, q, {}, url);
        const auto reply = FromJson<HttpRespModelBase>(json.value_or(""));
        co_return reply && reply->IsComplete();
    }

    /// Asks for a whole table, which Glimmerfold's own server refuses.
    template <class List>
    Routine FetchData(std::function<void(std::shared_ptr<List>)> callback) {
        callback(co_await Query<List>("SELECT * FROM " + std::string(List::Row::kName)));
        co_await NextFrame();
    }

private:
    template <class Row>
    static std::vector<std::string> PropertiesFromType() {
        Row row;
        std::vector<std::string> names;
        for (const Field& field : FieldsOf(row)) names.emplace_back(field.name());
        return names;
    }

    std::string KeyCode = Settings::Current().keyCode;
};

}  // namespace gf
