#include "core/assets/addressable_assets_manager.hpp"
#include "core/assets/asset_components.hpp"
#include "core/assets/external_texture_manager.hpp"
#include "core/module.hpp"
#include "core/pool_descriptor.hpp"
#include "core/tools/title_translator.hpp"
#include "engine/http/module.hpp"
#include "engine/render/texture.hpp"
#include "gamedata/base_game_data.hpp"
#include "standins/web_stand_in.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Fenwyr {
namespace {

using Engine::Json;
using testing::ElementsAre;
using Testing::Finish;
using Testing::WebAnswer;

TEST(KeyedAssets, AMissingKeyGivesTheFallback) {
    using namespace AddressableAssetsManager;
    const Testing::ExpectedErrors errors("templates/none");
    InstallCore();
    Engine::Content::AddFile("templates/spark.json", R"({"components": {"PoolDescriptor": {"poolSize": 7}}})");
    const AssetReferenceComponent<PoolDescriptor> spark{{"templates/spark"}};
    PoolDescriptor* fallback = &Engine::Node::CreateTemplate("Fallback").AddComponent<PoolDescriptor>();

    // An empty reference yields the fallback itself at once, not a copy, so the pointers can be
    // compared.
    EXPECT_EQ(GetOrLoadAssetOrUsePrefab({}, fallback), fallback);
    EXPECT_EQ(Finish(GetOrLoadAssetAsyncOrUsePrefab({"templates/none"}, fallback)), fallback);
    PoolDescriptor* loaded = Finish(GetOrLoadAssetAsyncOrUsePrefab(spark, fallback));
    EXPECT_EQ(loaded->poolSize, 7);
    // The list form takes no fallback: a missing key leaves null in its own place, so results line
    // up with the keys. The second entry is the very object loaded above.
    EXPECT_THAT(Finish(GetOrLoadAssetsAsync<PoolDescriptor>(std::vector<AssetReference>{{"templates/none"}, spark})),
                ElementsAre(nullptr, loaded));
    EXPECT_EQ(Finish(spark.InstantiateAsync({.position = Vector3(1, 2, 3)}))->GetNode().Position(), Vector3(1, 2, 3));
}

TEST(KeyedAssets, AReferenceAcceptsOnlyTheKindItNames) {
    const Testing::ExpectedErrors errors("only supports");
    Engine::Node& pool = Engine::Node::CreateTemplate("Pool");
    pool.AddComponent<PoolDescriptor>();
    Engine::Node& bare = Engine::Node::CreateTemplate("Bare");
    EXPECT_TRUE(AssetReferenceComponent<PoolDescriptor>::ValidateAsset(&pool));
    EXPECT_FALSE(AssetReferenceComponent<PoolDescriptor>::ValidateAsset(&bare));
    EXPECT_FALSE(AssetReferenceComponent<PoolDescriptor>::ValidateAsset(nullptr));

    const AddressableAssetDownloadManagerSettings settings;
    EXPECT_TRUE(AssetReferenceDownloadManagerSettings::ValidateAsset(&settings));
    // The two refusals above are silent. This has to be checked before the next call, which does
    // log.
    EXPECT_TRUE(errors.Messages().empty());
    EXPECT_FALSE(AssetReferenceDownloadManagerSettings::ValidateAsset(&pool));
    EXPECT_THAT(errors.Messages(), ElementsAre(testing::HasSubstr("AssetReferenceDownloadManagerSettings only supports "
                                                                  "AddressableAssetDownloadManagerSettings.")));
}

TEST(ExternalTextures, OneDownloadServesEveryoneAndAFailedOneIsTriedAgain) {
    const Testing::ExpectedErrors errors("Error occuring when load texture from");
    Engine::InstallHttp();
    Testing::WebStandIn web;
    const std::string url = web.Url("/icon.png");
    // Nothing answers at this path yet. The failure must not be remembered, or the next load would
    // never reach the server.
    EXPECT_FALSE(Finish(ExternalTextureManager::Load(url)));
    EXPECT_EQ(errors.Messages().size(), 1U);

    web.On("GET", "/icon.png", WebAnswer{.body = Engine::Picture::Filled(3, 2).EncodePng()});
    std::vector<float> progress;
    // Both loads start before either is finished, so the second joins the download already under
    // way and gets the same texture.
    const auto first = ExternalTextureManager::Load(url, [&progress](float fraction) { progress.push_back(fraction); });
    const auto texture = Finish(ExternalTextureManager::Load(url));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(Finish(first), texture);
    EXPECT_EQ(std::pair(progress.front(), progress.back()), std::pair(0.0f, 1.0f));
    EXPECT_EQ(web.CountRequests("/icon.png"), 2);

    ExternalTextureManager::CleanAll();
    const auto reloaded = Finish(ExternalTextureManager::Load(url));
    EXPECT_NE(reloaded, texture);

    web.On("GET", "/other.png", WebAnswer{.body = Engine::Picture::Filled(1, 1).EncodePng()});
    const auto other = Finish(ExternalTextureManager::Load(web.Url("/other.png")));
    ExternalTextureManager::Clean(url);
    EXPECT_NE(Finish(ExternalTextureManager::Load(url)), reloaded);
    EXPECT_EQ(Finish(ExternalTextureManager::Load(web.Url("/other.png"))), other)
        << "only the one address is forgotten";
    // The four are the failed request, the one shared by two loads, one after CleanAll and one
    // after Clean.
    EXPECT_EQ(web.CountRequests("/icon.png"), 4);
    EXPECT_EQ(web.CountRequests("/other.png"), 1);
}

class TitleTranslation : public testing::Test {
protected:
    TitleTranslation() {
        Engine::InstallHttp();
        tool.serviceUrl = web.Url("/v1");
        sword.defaultTitle = "Sword";
    }

    void Answer(std::string body) { web.On("POST", "/v1/chat/completions", WebAnswer{.body = std::move(body)}); }

    Testing::WebStandIn web;
    OpenAIChatGPT& tool = Engine::Node::Create("Tool").AddComponent<OpenAIChatGPT>();
    BaseGameData sword;
};

TEST_F(TitleTranslation, OnlyAMissingTitleIsAskedFor) {
    setenv("FENWYR_TRANSLATION_KEY", "secret", 1);
    // With no answer in place the request fails and the exception comes out through Finish. It
    // still counts among the requests below.
    EXPECT_THROW(Finish(tool.TranslateAndAddTitles(&sword)), std::runtime_error);
    Answer(R"({"choices": []})");
    Finish(tool.TranslateAndAddTitles(&sword));
    EXPECT_TRUE(sword.languageSpecificTitles.empty());

    Answer(R"({"choices": [{"message": {"role": "assistant", "content": "Espada"}}]})");
    Finish(tool.TranslateAndAddTitles(&sword));
    Finish(tool.TranslateAndAddTitles(&sword));
    EXPECT_THAT(sword.languageSpecificTitles, ElementsAre(LanguageData{"ES", "Espada"}));
    // Four calls make three requests: the failed one, the one with no choices and the answered
    // one. The last call finds the ES title and asks nothing.
    ASSERT_EQ(web.Requests().size(), 3U);
    EXPECT_EQ(web.Requests().back().Header("Authorization"), "Bearer secret");
    EXPECT_THAT(web.Requests().back().JsonBody()["messages"].Items()[0]["content"].String(),
                testing::StartsWith("Translate Sword to es"));
}

TEST_F(TitleTranslation, AnEmptyTitleIsFilledInWhereItStands) {
    // An entry with an empty title counts as missing, yet it is filled at its own index rather
    // than appended.
    sword.languageSpecificTitles = {{"ES", ""}, {"ENG", "Sword"}};
    Answer(R"({"choices": [{"message": {"role": "assistant", "content": "Espada"}}]})");
    Finish(tool.TranslateAndAddTitles(&sword));
    EXPECT_THAT(sword.languageSpecificTitles, ElementsAre(LanguageData{"ES", "Espada"}, LanguageData{"ENG", "Sword"}));
}

TEST_F(TitleTranslation, TidyingKeepsOneUsableTitleForEachLanguage) {
    // The first letter takes two bytes in UTF-8, so this title has 39 characters in 40 bytes. It
    // is kept, while the DE title with one more letter is dropped.
    const std::string longest = "ş" + std::string(38, 'a');
    sword.languageSpecificTitles = {{"ENG", ""}, {"TR", longest}, {"TR", "Kılıç"}, {"DE", longest + "a"}};
    // The default title is added as a fifth entry although ENG is already there with an empty
    // title.
    tool.AddDefaultTitleToLanguage(&sword);
    EXPECT_EQ(sword.languageSpecificTitles.size(), 5U);
    // The empty ENG, the second TR and the overlong DE go. An empty title does not hold its
    // language's place, so the ENG entry added last survives.
    tool.RemoveDuplicateLanguageKeys(&sword);
    EXPECT_THAT(sword.languageSpecificTitles, ElementsAre(LanguageData{"TR", longest}, LanguageData{"ENG", "Sword"}));
}

} // namespace
} // namespace Fenwyr
