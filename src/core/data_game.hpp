// The game's string constants: preference keys, analytics event names, rewarded-ad placement words and the keys
// of the remotely published settings. Code elsewhere uses exactly these texts.
#pragma once

// Gathers fixed texts as compile-time constants, so that the reader and the writer of a value can
// name the same one. They need no object and no definition elsewhere, and nothing here formats or
// checks them. Identifier and text are separate: renaming a constant changes no data, while
// changing the text of a preference key leaves the stored value behind under the old key, and
// changing an event's text starts a new event. Texts with {0} or {1} must be filled in before use.
struct DataGame {
  // Preference keys named after themselves.
  static constexpr const char* firstOpen = "firstOpen";
  static constexpr const char* currentLevel = "currentLevel";
  static constexpr const char* stateSoundFX = "stateSoundFX";
  static constexpr const char* stateMusic = "stateMusic";
  static constexpr const char* countItemGettedCurrentMonster = "countItemGettedCurrentMonster";
  static constexpr const char* idSkinCurrent = "idSkinCurrent";
  static constexpr const char* completeTutorial1 = "completeTutorial1";
  static constexpr const char* completeTutorial2 = "completeTutorial2";
  static constexpr const char* isSettedMKTData = "isSettedMKTData";
  static constexpr const char* goldTotal = "goldTotal";
  static constexpr const char* turnShowDataNormal = "turnShowDataNormal";
  static constexpr const char* turnShowDataVip = "turnShowDataVip";
  static constexpr const char* countSpinedVip = "countSpinedVip";
  static constexpr const char* isShowedHintClickDecor = "isShowedHintClickDecor";
  static constexpr const char* timeOpenNotificationFirstApp = "timeOpenNotificationFirstApp";
  static constexpr const char* checkPushNotificationFirst = "checkPushNotificationFirst";
  static constexpr const char* firstClearNotification = "firstClearNotification";
  static constexpr const char* collectedSkinFirst = "collectedSkinFirst";
  static constexpr const char* idSkinUnlockNext = "idSkinUnlockNext";
  static constexpr const char* countDotCollected = "countDotCollected";
  static constexpr const char* showRateFirst = "showRateFirst";
  static constexpr const char* levelShowUnlockSkin = "levelShowUnlockSkin";
  // A separate entry from the remote setting "Count_Turn_CanShowRateAfterShowUnLockLevel"; as both
  // are kept in the preferences, the two texts must stay different.
  static constexpr const char* countTurnCanShowRateAfterShowUnLockLevel = "countTurnCanShowRateAfterShowUnLockLevel";
  // Stored date-times (read and written through GetSetTimeSave).
  static constexpr const char* timeShowInterAdsBetween_Inter_Inter = "timeShowInterAdsBetween_Inter_Inter";
  // Kept apart from the Inter_Inter entry, so writing one time leaves the other as it was.
  static constexpr const char* timeShowInterAdsBetween_Reward_Inter = "timeShowInterAdsBetween_Reward_Inter";
  static constexpr const char* timeShowInterAds_OpenAds = "timeShowInterAds_OpenAds";
  // Declared keys that nothing reads or writes.
  static constexpr const char* stateVibration = "stateVibration";
  static constexpr const char* stateHint = "stateHint";
  static constexpr const char* countSpinInDay = "countSpinInDay";
  static constexpr const char* language = "language";
  static constexpr const char* rateUsSuccess = "rateUsSuccess";
  static constexpr const char* rateUsShowPlayGameCount = "rateUsShowPlayGameCount";

  // Keys with placeholders, filled with decimal integers.
  static constexpr const char* skinState_Id = "skinState_{0}";
  // The place comes first and the item second: place 2 with item 5 gives "decorState_2_5", while
  // swapped arguments would give the key of another item. The underscore between them keeps place
  // 1, item 12 apart from place 11, item 2.
  static constexpr const char* decorState_IdDecor_IdItemOfDecor = "decorState_{0}_{1}";
  // There is one placeholder, so a place has a single entry and a new choice overwrites the old:
  // place 2 gives "idItemOfDecorSelected_2".
  static constexpr const char* idItemOfDecorSelected_IdDecor = "idItemOfDecorSelected_{0}";
  // The number is part of the key: 12 gives "checkShowUpdateWithVerCode_12", and another number
  // starts without a stored entry.
  static constexpr const char* checkShowUpdateWithVerCode_VerCode = "checkShowUpdateWithVerCode_{0}";
  // This key has no placeholder and is complete as it stands.
  static constexpr const char* pushAnalyticsOpenFirst = "pushAnalyticsOpenFirst";

  // Analytics events.
  static constexpr const char* evFirstOpen = "FIRST_OPEN";
  // The text has the two words in the other order than the identifier, so look for the event by
  // its text.
  static constexpr const char* evOpenAgain = "AGAIN_OPEN";
  static constexpr const char* evSCREEN_VIEW = "SCREEN_VIEW";
  // The number becomes part of the event name: level 7 gives "SKIP_LEVEL_7", so each level is an
  // event of its own.
  static constexpr const char* evSKIP_LEVEL_xx = "SKIP_LEVEL_{0}";
  static constexpr const char* evHINT_LEVEL_xx = "HINT_LEVEL_{0}";
  static constexpr const char* evWIN_LEVEL_xx = "WIN_LEVEL_{0}";
  static constexpr const char* evLOSE_LEVEL_xx = "LOSE_LEVEL_{0}";
  static constexpr const char* evPLAY_LEVEL_xx = "PLAY_LEVEL_{0}";
  // The text ends like that of evPLAY_LEVEL_xx, so a search for "PLAY_LEVEL_7" inside event names
  // also finds "FIRST_PLAY_LEVEL_7".
  static constexpr const char* evFIRST_PLAY_LEVEL_xx = "FIRST_PLAY_LEVEL_{0}";
  static constexpr const char* evMUSIC_ON = "MUSIC_ON";
  static constexpr const char* evMUSIC_OFF = "MUSIC_OFF";
  static constexpr const char* evSOUND_ON = "SOUND_ON";
  static constexpr const char* evSOUND_OFF = "SOUND_OFF";
  static constexpr const char* evSKIN_USE_NAMESKIN = "SKIN_USE_{0}";
  static constexpr const char* evSKIN_CLICK_NAMESKIN = "SKIN_CLICK_{0}";
  static constexpr const char* evSKIN_COMPLETED_NAMESKIN = "SKIN_COMPLETED_{0}";
  static constexpr const char* evSKIN_BUY_NAMESKIN = "SKIN_BUY_{0}";
  static constexpr const char* evSKIN_SPIN_NORMAL = "SKIN_SPIN_NORMAL";
  static constexpr const char* evSKIN_SPIN_VIP = "SKIN_SPIN_VIP";
  static constexpr const char* evREQUEST_ADS = "REQUEST_ADS";
  static constexpr const char* evREQUEST_ADS_SUCCESS = "REQUEST_ADS_SUCCESS";
  // With ev_Position_Skip as {0} this becomes "ADS_REWARD_CLICK_SKIP".
  static constexpr const char* evADS_REWARD_CLICK_xxx = "ADS_REWARD_CLICK_{0}";
  static constexpr const char* evADS_REWARD_COMPLETED_xxx = "ADS_REWARD_COMPLETED_{0}";
  // A separate event without a placement; filling the pattern above with an empty word would give
  // "ADS_REWARD_COMPLETED_", which is a different name.
  static constexpr const char* evADS_REWARD_COMPLETED = "ADS_REWARD_COMPLETED";
  static constexpr const char* evADS_REWARD_FAIL = "ADS_REWARD_FAIL";
  static constexpr const char* evSHOW_INTER_SUCCESS = "SHOW_INTER_SUCCESS";
  static constexpr const char* evSHOW_INTER_FAIL = "SHOW_INTER_FAIL";
  static constexpr const char* evSHOW_OPEN_ADS_SUCCESS = "SHOW_OPEN_ADS_SUCCESS";
  static constexpr const char* evSHOW_OPEN_ADS_FAIL = "SHOW_OPEN_ADS_FAIL";
  static constexpr const char* evDECOR_CLICK = "DECOR_CLICK";
  static constexpr const char* evSHOW_SPIN = "SHOW_SPIN";
  static constexpr const char* evSHOW_SPIN_VIP = "SHOW_SPIN_VIP";
  static constexpr const char* evSTART_SPIN = "START_SPIN";
  static constexpr const char* evEND_SPIN = "END_SPIN";
  // The name from DecorIdName fills {0} with its case kept, so the sofa gives "DECOR_USE_Sofa".
  static constexpr const char* evDECOR_USE_IDItem = "DECOR_USE_{0}";
  static constexpr const char* evDECOR_CLICK_IDItem = "DECOR_CLICK_{0}";
  static constexpr const char* evDECOR_COMPLETED_IDItem = "DECOR_COMPLETED_{0}";
  static constexpr const char* evDECOR_BUY_IDItem = "DECOR_BUY_{0}";

  // Rewarded-ad placement words.
  static constexpr const char* ev_Position_Skip = "SKIP";
  static constexpr const char* ev_Position_Hint = "HINT";
  static constexpr const char* ev_Position_GetIt = "GETIT";
  static constexpr const char* ev_Position_Shop = "SHOP";
  static constexpr const char* ev_Position_Spin = "SPIN";
  static constexpr const char* ev_Position_Claim = "CLAIM";
  static constexpr const char* ev_Position_Decor = "DECOR";

  // Remote settings, mirrored into preferences under the same keys.
  static constexpr const char* level_Start_Show_Inter_Remote = "Level_Start_Show_Inter";
  // The text lacks the _Remote ending of the identifier, while the reward and open-ad delays below
  // have it; the published key must match the text letter for letter.
  static constexpr const char* time_Delay_Show_BetweenInterToInter_Remote = "Time_Delay_Show_BetweenInterToInter";
  static constexpr const char* time_Delay_Show_BetweenRewardToInter_Remote =
      "Time_Delay_Show_BetweenRewardToInter_Remote";
  // Begins with a small t, unlike the two delays above; "Time_Delay_Show_OpenAds_Remote" would be
  // another key.
  static constexpr const char* time_Delay_Show_OpenAds_Remote = "time_Delay_Show_OpenAds_Remote";
  static constexpr const char* count_PlayLevel_Show_Inter_Remote = "Count_PlayLevel_Show_Inter";
  static constexpr const char* countTurnCanShowRateAfterShowUnLockLevel_Remote =
      "Count_Turn_CanShowRateAfterShowUnLockLevel";
  static constexpr const char* test6SkullGetFreeSkin = "Test6SkullGetFreeSkin";
  static constexpr const char* testEndSpinContinuePlay = "TestEndSpinContinuePlay";
  static constexpr const char* verCodeAppCurrent = "VerCodeAppCurrent";
};
