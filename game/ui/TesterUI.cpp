/*
 * Lets a tester change or wipe the stored progress from inside the running game. Initialize shows
 * the wallet and attaches a listener to each of the two buttons; a tap then either runs AddGold to
 * its end or starts ResetAsync, which can wait over several frames before it asks the runtime to
 * quit. The managers are looked up again for each action, and when one is missing the work that
 * needs it is left out.
 */
#include "game/ui/TesterUI.h"

#ifndef NDEBUG

#include "engine/core/Runtime.h"
#include "game/core/Utils.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/managers/SoundManager.h"

namespace UI {

void TesterUI::Initialize()
{
    ShowWallet();
    Bind(_resetBinding, resetButton, [](TesterUI& panel) { panel.ResetAsync().Forget(); });
    Bind(_addGoldBinding, addGoldButton, [](TesterUI& panel) { panel.AddGold(); });
}

void TesterUI::OnDestroy()
{
    Unbind(_resetBinding);
    Unbind(_addGoldBinding);
}

void TesterUI::AddGold()
{
    Managers::SoundManager::PlayButtonClick();
    Managers::GameManager* game = Managers::GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    game->AddFromTest(TestGold);
    ShowWallet();
    game->SetMainMenuText();
    if (Managers::SaveManager* save = Managers::SaveManager::Instance()) {
        // Saved after the gold has been added, so that the store receives the new total.
        save->SaveCurrency();
    }
    if (Engine::Text* text = testerText.Get()) {
        text->SetText("Gold Added!");
    }
}

Engine::Task<void> TesterUI::ResetAsync()
{
    Managers::SoundManager::PlayButtonClick();
    Managers::SaveManager* save = Managers::SaveManager::Instance();
    if (save == nullptr) {
        co_return;
    }
    // Deletes every entry of the store, then writes the empty store.
    save->ResetSaveData();
    co_await save->LoadGame();
    auto loaded = Engine::WaitUntil([save = Engine::Handle<Managers::SaveManager>(save)] {
                      const Managers::SaveManager* manager = save.Get();
                      // A manager that is gone counts as loaded, as otherwise the wait would have
                      // nothing left to end it.
                      return manager == nullptr || manager->isGameLoaded;
                  }).BoundTo(this);
    co_await loaded;
    if (Managers::GameManager* game = Managers::GameManager::Instance()) {
        game->SetMainMenuText();
    }
    ShowWallet();
    Engine::Runtime::Current().RequestQuit();
}

void TesterUI::ShowWallet()
{
    const Managers::GameManager* game = Managers::GameManager::Instance();
    Engine::Text* text = totalCurrencyText.Get();
    if (game == nullptr || text == nullptr) {
        return;
    }
    text->SetText("<sprite=0>" + Core::Utils::FormatCurrency(Core::Utils::ToInt64(game->TotalPlayerCurrency())));
}

// The listener keeps a handle to the panel, not a bare pointer, so a click that comes after the
// panel is gone does nothing. When there is no button, the binding stays empty and a later Unbind
// has nothing to remove.
void TesterUI::Bind(Binding& binding, const Engine::Handle<Engine::Button>& button, void (*action)(TesterUI&))
{
    Unbind(binding);
    Engine::Button* target = button.Get();
    if (target == nullptr) {
        return;
    }
    binding.button = button;
    binding.id = target->onClick.AddListener([self = Engine::Handle<TesterUI>(this), action] {
        if (TesterUI* panel = self.Get()) {
            action(*panel);
        }
    });
}

void TesterUI::Unbind(Binding& binding)
{
    // Goes by the button stored in the binding, since the panel's public field may point to
    // another button by now and the id belongs to the one that issued it.
    if (Engine::Button* button = binding.button.Get()) {
        button->onClick.RemoveListener(binding.id);
    }
    binding = {};
}

}

#endif
