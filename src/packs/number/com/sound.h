// The counting pack's sounds over the engine's audio service. Voices and effects are named by
// digit ids and looked up for the device language.
//
// Folder layout (under the search paths, so "res/sound/number/..." on disk):
//   sound/number/<lang>/effect/<id>.mp3   voice lines and effects recorded per language
//   sound/number/<lang>/number/<n>.mp3    the numbers 1 to 10 spoken
//   sound/number/common/effect/<id>.mp3   music and effects that need no language
//   sound/number/common/effect/click.mp3  the common button click
// A path is taken from the first folder that has it: the device language, then its parent
// language ("zht" -> "zh"), then the default language "en", then "common". When none has it,
// the device-language path is given (and playing it logs the missing file).
#pragma once
#include <string>
#include <vector>

namespace number::sound {

constexpr const char* kRoot = "sound/number/";
constexpr const char* kDefaultLanguage = "en";
constexpr const char* kCommonFolder = "common";
constexpr const char* kClickPath = "effect/click.mp3";

// The folders tried for a language, in order ("fr" -> fr, en, common).
std::vector<std::string> folders(const std::string& lang);
// The full path of a file under the pack's sound folder ("effect/008011.mp3") for the device
// language, as the file system resolves it.
std::string getFullPath(const std::string& path);
// Plays "effect/<id>.mp3"; the handle stops it. "" plays nothing and gives 0.
int lplaySound(const std::string& id);
// A finished clip or 0 is no error.
void stopSound(int handle);
// Background music "effect/<id>.mp3", looping, in place of the one playing.
void lplaymMusic(const std::string& id);
// Speaks a whole number from 1 to 10; others are logged and say nothing. Gives the handle (or 0).
int playNumber(int n);
void stopAllEffects();
void playEffect_common_click();
// Prepares a shopper's lines as a shopping game starts: resolves the shopper's voice folder.
void fnForLoadShoppingByKey(const std::string& key);
// The shopper last prepared ("" before any).
const std::string& currentShopper();

}  // namespace number::sound
