#include "engine/assets/picture.hpp"
#include "engine/http/http.hpp"

namespace Fenwyr::Engine {

Task<Result<Picture>> Http::GetPicture(std::string url, std::shared_ptr<HttpProgress> progress) {
    const HttpResult result = co_await Send({.url = std::move(url), .progress = std::move(progress)});
    if (result.IsError()) {
        co_return Failure{result.error};
    }
    co_return Picture::Decode(result.body);
}

} // namespace Fenwyr::Engine
