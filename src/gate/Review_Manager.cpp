/*
 * Handles the three answers to the review prompt, each of which ends by loading the main menu.
 * Like and dislike store the reviewed preference; later leaves it alone and raises a counter on
 * the app singleton instead.
 */
#include "Review_Manager.h"

#include "core/MyLumenSingleton.h"
#include "core/catalogue.h"
#include "core/mails.h"
#include "platform/build_settings.h"
#include "platform/native_services.h"
#include "platform/outside.h"

void Review_Manager::describe(engine::Describe<Review_Manager>& d) {
    d.op("LikeAppPressed", &Review_Manager::LikeAppPressed)
        .op("DislikeAppPressed", &Review_Manager::DislikeAppPressed)
        .op("LaterPressed", &Review_Manager::LaterPressed)
        .op("OnFinishedSharing", &Review_Manager::OnFinishedSharing);
}

// "reviewed" is written before the store page or the mail opens, so the prompt
// stays away even when the user abandons them.
void Review_Manager::LikeAppPressed() {
    engine::Engine& e = engine();
    gameObject().setActive(false);
    e.prefs().set(catalogue::pref::Reviewed, 1);
    const std::string store = mails::storePlatform();
    const std::string link = platform::storeLink(store, platform::buildSettings().package.forPlatform(store));
    // With an empty link no page opens, but the answer still counts and the menu still loads.
    if (!link.empty()) platform::openUrl(link);
    e.loadScene(catalogue::scene::MainMenu);
}

void Review_Manager::DislikeAppPressed() {
    engine::Engine& e = engine();
    e.prefs().set(catalogue::pref::Reviewed, 1);
    gameObject().setActive(false);
    // The mail result may come after the scene load below has removed this component, so the
    // callback holds a Ref and calls through it only while get() still finds the object.
    engine::Ref<Review_Manager> self(this);
    platform::nativeServices().showMail(mails::dislikeMail(mails::storePlatform()),
                                        [self](platform::MailResult r) {
                                            if (Review_Manager* m = self.get())
                                                m->OnFinishedSharing(platform::mailResultName(r));
                                        });
    e.loadScene(catalogue::scene::MainMenu);
}

void Review_Manager::LaterPressed() {
    if (MyLumenSingleton* app = MyLumenSingleton::Instance()) {
        ++app->reviewCounter;
        app->ReviewLaterAudio();
    } else {
        // A missing controller costs only the count and the audio; the player still reaches the
        // menu.
        engine().error("Review_Manager.LaterPressed: no app controller is running");
    }
    engine().loadScene(catalogue::scene::MainMenu);
}

// Takes the result name from the mail callback, or a call through the registered op, and changes
// nothing.
void Review_Manager::OnFinishedSharing(std::string) {}
