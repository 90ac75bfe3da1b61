// The reward exchange in the real game on the real content: a code being typed, and the result of a character
// code and of a boat code, at both phone sizes in English and in Chinese.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "src/data/GameData.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/PhoneShot.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Exchange/ExchangeView.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

class ExchangeScreenshotTest : public GameLaunchTest<::testing::TestWithParam<PhoneShot>> {};

TEST_P(ExchangeScreenshotTest, ACodeTypedAndItsSkinGranted) {
    const PhoneShot shot = GetParam();
    const std::string size = shot.Suffix();
    DataCenter::instance().SetString("LanguageName", shot.language);
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
    auto picture = [&](const std::string& name) {
        TakePicture(engine, *device, "kelpline_exchange_" + name + "_" + size + ".png");
    };
    Launch(engine);
    ExchangeView* view = ExchangeView::Instance();
    ASSERT_NE(view, nullptr);
    view->Show("");
    engine.StepFixed(20);
    kl::InputEvent typed;
    typed.type = kl::InputEventType::Text;
    typed.text = "Kelp Friend";
    kl::Input::QueueEvent(typed);
    engine.StepFixed(20);
    ASSERT_EQ(view->inputField->text(), "Kelp Friend");
    picture("entry");

    view->btnExchange->Click();
    ASSERT_TRUE(view->showingResult());
    engine.StepFixed(20);
    picture("role");
    view->HideWithoutAnim();

    view->Show("RedTrawler");
    ASSERT_TRUE(view->showingResult());
    engine.StepFixed(20);
    picture("ship");
    kelpline::GameDefinition().shutdown();
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ExchangeScreenshotTest, PhoneShots());

}  // namespace
