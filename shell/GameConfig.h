#pragma once
#include <array>
#include <string>
#include <vector>

namespace VOK {

// The application's constant strings: every storage key, the reminder texts, and (read from the
// settings file, not built in) the outside links and the two cipher keys.
class GameConfig {
 public:
  class KEY_GAME_PLAY_GLOBAL {
   public:
    static constexpr char KEY_SOUND[] = "KEY_SOUND";
    static constexpr char KEY_BACK_GROUND_INDEX[] = "KEY_BACK_GROUND_INDEX";
    static constexpr char KEY_CARD_BACK_INDEX[] = "KEY_CARD_BACK_INDEX";
  };

  class KEY_GAME_PLAY_SOLITAIRE {
   public:
    static constexpr char KEY_SOL_BACK_GROUND_INDEX[] = "KEY_BACK_GROUND_INDEX";
    static constexpr char KEY_SOL_SOUND[] = "KEY_SOUND";
    static constexpr char KEY_SOL_CARD_BACK_INDEX[] = "KEY_SOL_CARD_BACK_INDEX";
    static constexpr char KEY_SOL_FIRST_TIME_TO_PLAY[] = "KEY_SOL_FIRST_TIME_TO_PLAY";
    static constexpr char KEY_SOL_DATA_GAME_SAVE[] = "KEY_SOL_DATA_GAME_SAVE";
    static constexpr char KEY_SOL_GAME_SAVED[] = "KEY_SOL_GAME_SAVED";
    static constexpr char KEY_SOL_HIGH_SCORE_ONE_CARD[] = "KEY_SOL_HIGH_SCORE_ONE_CARD";
    static constexpr char KEY_SOL_HIGH_SCORE_THREE_CARD[] = "KEY_SOL_HIGH_SCORE_THREE_CARD";
    static constexpr char KEY_SOL_RATING_APP[] = "KEY_SOL_RATING_APP";
    static constexpr char KEY_SOL_WIN_COUNT[] = "KEY_SOL_WIN_COUNT";
    static constexpr char KEY_SOL_RATE_POPUP_SHOW_COUNT[] = "KEY_SOL_RATE_POPUP_SHOW_COUNT";
    static constexpr char KEY_SOL_INDEX_DECK_CAN_WIN[] = "KEY_SOL_INDEX_DECK_CAN_WIN";
    static constexpr char KEY_SOL_AUTO_PLAY[] = "KEY_SOL_AUTO_PLAY";
    // Whether the header shows if the position can still be won (on unless turned off).
    static constexpr char KEY_SOL_WINNABILITY[] = "KEY_SOL_WINNABILITY";
    // The stock cards turned into the talon, in turning order (a JSON list of card indices).
    static constexpr char KEY_SOL_TALON_TURNED[] = "KEY_SOL_TALON_TURNED";
  };

  class KEY_GAME_PLAY_SPIDER {
   public:
    static constexpr char KEY_SPI_RATING_APP[] = "KEY_SPI_RATING_APP";
    static constexpr char KEY_SPI_WIN_COUNT[] = "KEY_SPI_WIN_COUNT";
    static constexpr char KEY_SPI_BACK_GROUND_INDEX[] = "KEY_BACK_GROUND_INDEX";
    static constexpr char KEY_SPI_SOUND[] = "KEY_SOUND";
    static constexpr char KEY_SPI_CARD_BACK_INDEX[] = "KEY_SPI_CARD_BACK_INDEX";
    static constexpr char KEY_SPI_FIRST_TIME_TO_PLAY[] = "KEY_SPI_FIRST_TIME_TO_PLAY";
    static constexpr char KEY_SPI_TYPE_PLAYING[] = "KEY_SPI_TYPE_PLAYING";
    static constexpr char KEY_SPI_GAME_SAVE[] = "KEY_SPI_GAME_SAVE";
    static constexpr char KEY_SPI_GAME_IS_SAVED[] = "KEY_SPI_GAME_IS_SAVED";
    static constexpr char KEY_SPI_GAME_SCORE[] = "KEY_SPI_GAME_SCORE";
    static constexpr char KEY_SPI_GAME_HIGH_SCORE_ONE_SUIT[] = "KEY_SPI_GAME_HIGH_SCORE_ONE_SUIT";
    static constexpr char KEY_SPI_GAME_HIGH_SCORE_TWO_SUIT[] = "KEY_SPI_GAME_HIGH_SCORE_TWO_SUIT";
    static constexpr char KEY_SPI_GAME_HIGH_SCORE_FOUR_SUIT[] = "KEY_SPI_GAME_HIGH_SCORE_FOUR_SUIT";
    static constexpr char KEY_SPI_INDEX_DECK_CAN_WIN[] = "KEY_SPI_INDEX_DECK_CAN_WIN";
    static constexpr char KEY_SPI_AUTO_PLAY[] = "KEY_SPI_AUTO_PLAY";
  };

  // One JSON value of statistics per rule set.
  class KEY_STATISTICS {
   public:
    static constexpr char KEY_STATS_SOL_ONE_CARD[] = "KEY_STATS_SOL_ONE_CARD";
    static constexpr char KEY_STATS_SOL_THREE_CARD[] = "KEY_STATS_SOL_THREE_CARD";
    static constexpr char KEY_STATS_SPI_ONE_SUIT[] = "KEY_STATS_SPI_ONE_SUIT";
    static constexpr char KEY_STATS_SPI_TWO_SUIT[] = "KEY_STATS_SPI_TWO_SUIT";
    static constexpr char KEY_STATS_SPI_FOUR_SUIT[] = "KEY_STATS_SPI_FOUR_SUIT";
  };

  // Deal numbers.
  class KEY_DEAL {
   public:
    // The number of the Klondike deal in play (0: a shuffled deal, which has none).
    static constexpr char KEY_SOL_DEAL_NUMBER[] = "KEY_SOL_DEAL_NUMBER";
    // Settings switch: the deal number shown on the board.
    static constexpr char KEY_SHOW_DEAL_NUMBER[] = "KEY_SHOW_DEAL_NUMBER";
  };

  // Settings switches of the options page (shell/PlayerOptions), each a stored bool.
  class KEY_OPTIONS {
   public:
    // Whether Spider's header shows if the position can still be won (Klondike's key is
    // KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_WINNABILITY).
    static constexpr char KEY_SPI_WINNABILITY[] = "KEY_SPI_WINNABILITY";
    static constexpr char KEY_FOUR_COLOUR_DECK[] = "KEY_FOUR_COLOUR_DECK";
    static constexpr char KEY_LARGE_INDICES[] = "KEY_LARGE_INDICES";
    static constexpr char KEY_LEFT_HANDED[] = "KEY_LEFT_HANDED";
    static constexpr char KEY_REDUCED_MOTION[] = "KEY_REDUCED_MOTION";
  };

  class KEY_NOTIFICATION {
   public:
    static constexpr char KEY_SOL_STR_NAME[] = "Cardolia";
    static constexpr std::array<const char*, 3> KEY_SOL_STR_NOTIFICATION = {
        "~~ CARDOLIA FUN FOR YOU ~~", "~~ CARDOLIA KING OF FUN ~~", "~~ CARDOLIA LOVE YOUR WAY ~~"};
  };

  // Outside addresses, from the settings file; empty when the file does not give a usable one.
  class KEY_LINK {
   public:
    static const std::string& KEY_LINK_RATE_ANDROID();
    static const std::string& KEY_LINK_RATE_IOS();
    static const std::string& KEY_LINK_FACEBOOK();
    // Six addresses in the order of the promoted games.
    static const std::vector<std::string>& KEY_LINK_MORE_GAME();
  };

  // The maker's web service, from the settings file: its base address (ending in "/dmob/"), this
  // application's partner identifier, and its game and developer names in the service. Empty
  // when the file does not give them.
  class KEY_WEB_SERVICE {
   public:
    static std::string KEY_WS_API();
    static std::string KEY_WS_PARTNER();
    static std::string KEY_WS_GAME_NAME();
    static std::string KEY_WS_DEV_NAME();
  };

  // The cipher keys, from the settings file, used joined (part 1 first). Empty when the settings
  // do not hold a usable key; the cipher then refuses to work and loading fails with a log line.
  static const std::string& KEY_DATA_PART_1();
  static const std::string& KEY_DATA_PART_2();
  static const std::string& KEY_NAME_PART_1();
  static const std::string& KEY_NAME_PART_2();
  static std::string KEY_DATA();
  static std::string KEY_NAME();

  // The folder, under the packaged data folder, that holds the deal library.
  static const std::string& StreamingAssetsFolder();
};

}  // namespace VOK
