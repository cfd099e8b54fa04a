#pragma once
// Every bitmap of the display programs, in one place: its resource, its name,
// its frame size, its frame delay (ms per frame of an animation, 0: still)
// and what each of its frames shows. The build renders the frames from this
// table through FreeType (kit/resources/maskbaker) into coverage masks that
// are compiled into the kit; a view tints a mask with its colour, so one
// picture serves both colour schemes.
//
// A frame description lists its frames separated by '|'. A frame is one or
// more layers separated by '+', drawn over each other:
//   name        a glyph of the Material Design icon font (fonts-material-
//               design-icons-iconfont) by its name, its em square centred in
//               the frame, as high as the frame's shorter side;
//   @shape      a drawn shape over the whole frame: outline and face (a
//               rounded rectangle of corner radius a third of the shorter
//               side, so that a nine-part frame stretches it), rect (the
//               same, filled, for small bars), pill and pillline (ends of
//               half the shorter side), disc, ring and dot (circles), dash
//               (a short bar), topdash (the left half of the top two rows,
//               a dotted line's step), spinN (eight dots with dot N the
//               strongest);
//   ~           an empty frame, where nothing is the picture (a band
//               without a status mark).
// A layer may end in ":P" (P per cent of the shorter side, glyph or shape
// scaled about the centre) and begin with '-' (cut out of what is below).
//
// ZEL_KIT_BITMAPS(X) calls X(resource, name, width, height, delay, frames)
// once per bitmap.

// clang-format off
#define ZEL_KIT_BITMAPS(X)                                                                                              \
    /* The kit's own strips. Key icons: frame 2 shift, 4 and 11 backspace. */                                           \
    X(ResourcesDefaultBitmap, "Resources::DefaultBitmap", 32, 32, 0, "image")                                            \
    X(ResourcesKeyIconsMedium, "Resources::KeyIconsMedium", 32, 32, 0,                                                  \
      "keyboard_return|space_bar|keyboard_capslock|keyboard_capslock:70+@dot:20|backspace|keyboard_arrow_left|"        \
      "keyboard_arrow_right|keyboard_arrow_up|keyboard_arrow_down|language|keyboard_hide|backspace:80|check|close|123|abc") \
    /* Navigation: 0 up, 1 down (the drop-down's arrow), 2 back, 3 Wi-Fi, 9 close, 14 soft reset. */                    \
    X(ResourcesNavigationIconsSmall, "Resources::NavigationIconsSmall", 24, 24, 0, ZEL_KIT_NAVIGATION_FRAMES)            \
    X(ResourcesNavigationIconsMedium, "Resources::NavigationIconsMedium", 36, 36, 0, ZEL_KIT_NAVIGATION_FRAMES)           \
    X(ResourcesNavigationIconsLarge, "Resources::NavigationIconsLarge", 48, 48, 0, ZEL_KIT_NAVIGATION_FRAMES)             \
    /* Symbols: 2 import, 4 error, 5 warning, 7 settings, 16 question, 24 information. */                               \
    X(ResourcesSymbolIconsMedium, "Resources::SymbolIconsMedium", 36, 36, 0, ZEL_KIT_SYMBOL_FRAMES)                      \
    X(ResourcesSymbolIconsLarge, "Resources::SymbolIconsLarge", 48, 48, 0, ZEL_KIT_SYMBOL_FRAMES)                        \
    X(ResourcesSymbolIconsExtraLarge, "Resources::SymbolIconsExtraLarge", 64, 64, 0, ZEL_KIT_SYMBOL_FRAMES)              \
    /* Lines, tracks, knobs and bars the widgets stretch or repeat. */                                                   \
    /* The chart's dash, stretched over each dash; the grid's dotted line, its top two rows shown, tiled. */          \
    X(ResDashForDottedLine, "Res::DashForDottedLine", 12, 6, 0, "@rect")                                                \
    X(ResDottedLineH_Small, "Res::DottedLineH_Small", 12, 10, 0, "@topdash")                                            \
    X(ResHorizontalSliderTrackMedium, "Res::HorizontalSliderTrackMedium", 24, 12, 0, "@rect|@rect:84")                 \
    X(ResKreis_20px, "Res::Kreis_20px", 20, 20, 0, "@disc")                                                             \
    X(ResKreis_30px, "Res::Kreis_30px", 30, 30, 0, "@disc")                                                             \
    X(ResKreis_33px, "Res::Kreis_33px", 33, 33, 0, "@disc")                                                             \
    X(ResRectangle, "Res::Rectangle", 6, 6, 0, "@rect")                                                                 \
    X(ResSwitchBackground, "Res::SwitchBackground", 60, 36, 0, "@pill|@pill:84")                                       \
    X(ResVertScrollBar, "Res::VertScrollBar", 10, 30, 0, "@pill")                                                       \
    /* Faces: the button's outline (0) and filled face (1); check box empty (0) and ticked (1); radio off and on. */     \
    X(ResButton, "Res::Button", 30, 30, 0, "@outline|@face")                                                            \
    X(ResKeyBoardButton, "Res::KeyBoardButton", 30, 30, 0, "@face")                                                     \
    X(ResFrame_BG_Button, "Res::Frame_BG_Button", 30, 30, 0, "@face")                                                   \
    X(ResCheckBox36, "Res::CheckBox36", 36, 36, 0, "check_box_outline_blank|check_box")                                 \
    X(ResRadioButton, "Res::RadioButton", 36, 36, 0, "radio_button_unchecked|radio_button_checked")                     \
    /* Hardware keys: three face shapes, drawn as outlines and pressed as faces; the keys' icons by key. */             \
    X(ResHWButtonsBG, "Res::HWButtonsBG", 120, 50, 0, "@pillline|@outline:92|@outline")                                 \
    X(ResHWButtonsBG_Pressed, "Res::HWButtonsBG_Pressed", 120, 50, 0, "@pill|@face:92|@face")                           \
    X(ResHWButtonsIcons, "Res::HWButtonsIcons", 32, 32, 0,                                                              \
      "lock|remove|play_arrow|flag|arrow_back|home|power_settings_new|add")                                             \
    X(ResCompass, "Res::Compass", 200, 200, 0, "@ring:96+explore:70")                                                   \
    X(ResWaitDot, "Res::WaitDot", 50, 50, 100, "@spin0|@spin1|@spin2|@spin3|@spin4|@spin5|@spin6|@spin7")               \
    X(ResLockUnlock_Big, "Res::LockUnlock_Big", 480, 800, 0, "lock:40|lock_open:40")                                    \
    X(ResLock24p, "Res::Lock24p", 24, 24, 0, "lock")                                                                    \
    X(ResLockUnlock_Small, "Res::LockUnlock_Small", 25, 25, 0, "lock|lock_open")                                        \
    /* Menus: main menu's system functions (calibration, explorer, settings), the functions, the settings rows. */     \
    X(ResIcon_MainMenu, "Res::Icon_MainMenu", 40, 40, 0, "apps")                                                        \
    X(ResIcon_TopMenu, "Res::Icon_TopMenu", 40, 40, 0, "menu")                                                          \
    X(ResSystemFunctions, "Res::SystemFunctions", 50, 50, 0, "tune|folder_open|settings")                               \
    X(ResMeasFunctions, "Res::MeasFunctions", 70, 80, 0,                                                                \
      "graphic_eq:55|meeting_room:55|trending_down:55|record_voice_over:55|show_chart:55|hearing:55|speed:55|timer:55") \
    X(ResSettingsListUpper, "Res::SettingsListUpper", 70, 80, 0,                                                        \
      "settings:55|wifi:55|battery_full:55|mic_external_on:55|info:55|language:55|schedule:55|brightness_6:55|"          \
      "volume_up:55|sd_card:55|usb:55|lan:55|lock:55|cloud:55|gps_fixed:55|thermostat:55|notifications:55|"             \
      "tune:55|sensors:55|speed:55|storage:55|memory:55|restart_alt:55|power_settings_new:55|person:55|"                \
      "bluetooth:55|cable:55|help:55|update:55|security:55|devices:55|router:55")                                       \
    X(ResSLMSettingsIcons, "Res::SLMSettingsIcons", 70, 80, 0,                                                          \
      "description:55|flag:55|timelapse:55|leaderboard:55|tune:55|dashboard:55|format_list_numbered:55|verified:55")     \
    X(ResSLMMarkersTypeIcons, "Res::SLMMarkersTypeIcons", 70, 80, 0, "touch_app:50|trending_up:50|update:50")           \
    X(ResLayoutSelector, "Res::LayoutSelector", 70, 80, 0, "view_module:55|view_stream:55|crop_portrait:55")            \
    X(ResIconsLayout, "Res::IconsLayout", 60, 60, 0, "view_module|view_stream|crop_portrait")                          \
    /* The screen tabs, one frame per tab of the function (the menu entry). */                                          \
    X(ResSLM_TABS, "Res::SLM_TABS", 100, 40, 0,                                                                          \
      "123|show_chart|bar_chart|settings|" ZEL_KIT_TAB_SPARE_FRAMES)                                                    \
    X(ResSI_TABS, "Res::SI_TABS", 100, 40, 0,                                                                            \
      "dashboard|speaker|equalizer|trending_down|meeting_room|bar_chart|graphic_eq|table_chart|settings|"                \
      "door_front|hearing|volume_up|timer|list|help|info")                                                              \
    X(ResRT_TABS, "Res::RT_TABS", 100, 40, 0, "bar_chart|trending_down|table_chart|settings|" ZEL_KIT_TAB_SPARE_FRAMES)  \
    X(ResSTIPA_TABS, "Res::STIPA_TABS", 100, 40, 0,                                                                      \
      "record_voice_over|table_chart|hearing|settings|" ZEL_KIT_TAB_SPARE_FRAMES)                                       \
    /* The status strip: battery by charge (0..6, 7 full, 8 fault, 9 none), network by state, microphone. */            \
    X(ResBatteryIcons_SOC_24px, "Res::BatteryIcons_SOC_24px", 30, 40, 0, ZEL_KIT_BATTERY_FRAMES)                         \
    X(ResBatteryIcons_SOC_64px, "Res::BatteryIcons_SOC_64px", 64, 64, 0, ZEL_KIT_BATTERY_FRAMES)                         \
    X(ResBatteryIcons_SOC_240px, "Res::BatteryIcons_SOC_240px", 203, 230, 0, ZEL_KIT_BATTERY_FRAMES)                     \
    X(ResNetworkIcons_24px, "Res::NetworkIcons_24px", 24, 20, 0, ZEL_KIT_NETWORK_FRAMES)                                 \
    X(ResNetworkIcons_64px, "Res::NetworkIcons_64px", 64, 64, 0, ZEL_KIT_NETWORK_FRAMES)                                 \
    X(ResNetworkWatchdog24, "Res::NetworkWatchdog24", 18, 12, 0, "sync")                                                \
    X(ResTrafficData, "Res::TrafficData", 5, 14, 0, "@pill")                                                            \
    X(ResNetworkError, "Res::NetworkError", 12, 12, 0, "error")                                                         \
    X(ResNetworkError32, "Res::NetworkError32", 32, 32, 0, "error")                                                     \
    X(ResMicIcon_24px, "Res::MicIcon_24px", 24, 24, 0, "mic|mic_off|@dot:40")                                           \
    X(ResMicIcon_64px, "Res::MicIcon_64px", 64, 64, 0, "mic|mic_off|@dot:40")                                           \
    X(ResRemoteConnections_24px, "Res::RemoteConnections_24px", 24, 24, 0, "devices|cast_connected|phonelink")          \
    X(ResScreenShot_40px, "Res::ScreenShot_40px", 40, 40, 0, "screenshot|screenshot_monitor")                          \
    X(ResRecordingIcon24, "Res::RecordingIcon24", 24, 24, 0, "fiber_manual_record")                                     \
    X(ResRecordingEventIcon24, "Res::RecordingEventIcon24", 24, 24, 0, "radio_button_checked")                          \
    X(ResRecordingScheduleIcon24, "Res::RecordingScheduleIcon24", 24, 24, 0, "schedule")                                \
    X(ResLineOut_24PX, "Res::LineOut_24PX", 24, 24, 0, "headphones|headset_off")                                        \
    X(ResWeatherIcons_24px, "Res::WeatherIcons_24px", 24, 24, 0, "wb_sunny|thermostat|water_drop|air|speed")            \
    X(ResNoiseLocator_24px, "Res::NoiseLocator_24px", 24, 24, 0, "explore|explore_off")                                 \
    X(ResCloudSyncIcons_24px, "Res::CloudSyncIcons_24px", 24, 24, 0, "cloud_done|cloud_sync|cloud_off|cloud_upload")    \
    X(ResGPSIcons_24px, "Res::GPSIcons_24px", 24, 24, 0, "gps_fixed|gps_not_fixed|gps_off|location_searching")          \
    X(ResStorageAlert24p, "Res::StorageAlert24p", 24, 24, 0, "sd_card_alert|sd_card_alert:80|usb_off|sim_card_alert|"   \
      "storage|error|warning|sd_card_alert:70")                                                                         \
    /* A mark per band status code; code 0 marks nothing. */                                                            \
    X(ResSpectrumTopLabels, "Res::SpectrumTopLabels", 20, 20, 0, "~|" ZEL_KIT_STATUS_MARKS) \
    /* Measurement keys and their dialogs: pause (0) and marker (1); save by the save state (0 save, 1 unsaved);    */ \
    /* the timer modes; the history (0) and voice note (1) of the save dialogs; the marker kinds: manual (0),        */ \
    /* level-triggered (1), periodic (2); the more-options dots normal (0) and pressed (1).                          */ \
    X(ResPauseButton, "Res::PauseButton", 40, 40, 0, "pause|flag")                                                      \
    X(ResSaveButtonIcons, "Res::SaveButtonIcons", 36, 36, 0, "save|save_as")                                            \
    X(ResTimerModeIcon, "Res::TimerModeIcon", 30, 30, 0, "all_inclusive|timer|repeat|schedule")                         \
    X(ResTimer36p, "Res::Timer36p", 36, 36, 0, "timer")                                                                 \
    X(ResUndo, "Res::Undo", 36, 36, 0, "undo")                                                                          \
    X(ResAddButton, "Res::AddButton", 50, 50, 0, "add")                                                                 \
    X(ResDelete, "Res::Delete", 50, 50, 0, "delete")                                                                    \
    X(ResInfoIcon, "Res::InfoIcon", 36, 36, 0, "info")                                                                  \
    X(ResMoreButton36, "Res::MoreButton36", 36, 36, 0, "more_horiz|@disc+-more_horiz")                                  \
    X(ResIcon_CursorMode, "Res::Icon_CursorMode", 40, 40, 0, "swap_horiz")                                              \
    X(ResIcon_RTA, "Res::Icon_RTA", 50, 55, 0, "bar_chart|equalizer|show_chart|stacked_bar_chart")                     \
    X(ResIcon_RT60, "Res::Icon_RT60", 50, 55, 0, "trending_down|timer")                                                 \
    X(ResSTIPAIcons, "Res::STIPAIcons", 40, 40, 0, "calculate|unfold_more")                                             \
    X(ResSTIPAIcons36, "Res::STIPAIcons36", 36, 36, 0, "calculate|functions|file_download|file_upload")                 \
    X(ResSeriesIcons, "Res::SeriesIcons", 36, 36, 0, "skip_previous|skip_next")                                         \
    X(ResPartitionIcons, "Res::PartitionIcons", 30, 30, 0, "vertical_split|view_agenda|crop_square")                    \
    X(ResSIMeasType35p, "Res::SIMeasType35p", 35, 35, 0,                                                                \
      "meeting_room|door_front|speaker|mic|graphic_eq|timer|volume_up|hearing|layers|vertical_split|table_chart|info")   \
    X(ResSaveDialogIcons, "Res::SaveDialogIcons", 50, 50, 0, "history|keyboard_voice")                                  \
    X(ResMediaControl36p, "Res::MediaControl36p", 36, 36, 0, "fiber_manual_record|play_arrow|pause|stop")               \
    X(ResSpeakerIcons, "Res::SpeakerIcons", 50, 50, 0, "volume_off|volume_down|volume_up")                             \
    /* Storage and files: entry types of the explorer; the storage types, USB (0) and memory card (1). */            \
    X(ResFile_Folder, "Res::File_Folder", 50, 50, 0,                                                                    \
      "folder|folder_open|description|audio_file|insert_drive_file|folder_special|work|image|note")                      \
    X(ResResumeIcon35p, "Res::ResumeIcon35p", 22, 22, 0, "play_circle")                                                 \
    X(ResStorageType, "Res::StorageType", 100, 100, 0, "usb:80|sd_card:80")                                             \
    X(ResWarning64, "Res::Warning64", 64, 64, 0, "warning")                                                             \
    /* Popups of the quick menu and the power key. */                                                                  \
    X(ResDisplayBrightness, "Res::DisplayBrightness", 49, 50, 0, "brightness_low|brightness_high")                      \
    X(ResHerunterfahren_36px, "Res::Herunterfahren_36px", 36, 36, 0, "power_settings_new")                              \
    X(ResShutdownButtons72, "Res::ShutdownButtons72", 72, 72, 0, "power_settings_new|restart_alt|close")                \
    /* Networks: Wi-Fi by strength, then none; accessories by type. */                                                  \
    X(ResWifiIcons, "Res::WifiIcons", 50, 50, 0,                                                                        \
      "signal_wifi_0_bar|network_wifi_1_bar|network_wifi_2_bar|network_wifi_3_bar|signal_wifi_4_bar|signal_wifi_off")  \
    X(ResAccessoryType36p, "Res::AccessoryType36p", 36, 36, 0,                                                          \
      "mic|settings_input_component|air|umbrella|tune|cable|speaker|usb")                                               \
    /* Onboarding: a picture per page, the logo first; the done mark. */                                                \
    X(ResboardingIcons, "Res::boardingIcons", 96, 96, 0, "graphic_eq|language|wifi|schedule|person|check_circle")      \
    X(Rescheckmark_done_36, "Res::checkmark_done_36", 36, 36, 0, "done")                                                \
    /* The microphone calibration's pictures: microphones (a body the frame's height), wind shields, */              \
    /* sound fields, frames. */                                                                                        \
    X(ResMicrophones, "Res::Microphones", 36, 380, 0, "@pill|@pill+-@dot:50|@pill+-@ring:80")                            \
    X(ResWindShields, "Res::WindShields", 100, 100, 0, "circle:80|lens_blur:80|blur_on:80")                             \
    X(ResMicrophoneFields, "Res::MicrophoneFields", 140, 260, 0, "sensors|blur_circular")                               \
    X(ResRVFrames, "Res::RVFrames", 120, 420, 0, "straighten|height|expand")

#define ZEL_KIT_NAVIGATION_FRAMES                                                                                       \
    "expand_less|expand_more|arrow_back|wifi|chevron_left|chevron_right|arrow_upward|arrow_downward|home|close|menu|"   \
    "more_vert|refresh|search|restart_alt|arrow_forward"
#define ZEL_KIT_SYMBOL_FRAMES                                                                                           \
    "check_circle|cancel|file_download|file_upload|error|warning|info_outline|settings|lock|lock_open|delete|save|"     \
    "folder|sd_card|usb|battery_alert|help|mic|timer|schedule|flag|wifi|lan|power_settings_new|info|hourglass_empty|"   \
    "sync|done_all|cloud|bluetooth|speaker|thermostat"
#define ZEL_KIT_TAB_SPARE_FRAMES                                                                                        \
    "table_chart|timeline|graphic_eq|equalizer|list|tune|hearing|speed|timer|layers|info|help"
#define ZEL_KIT_BATTERY_FRAMES                                                                                          \
    "battery_0_bar|battery_1_bar|battery_2_bar|battery_3_bar|battery_4_bar|battery_5_bar|battery_6_bar|battery_full|"   \
    "battery_alert|battery_unknown"
// Network: 0 off, 1..4 Wi-Fi by strength, 5 LAN, 6 Wi-Fi without internet, 7 access point.
#define ZEL_KIT_NETWORK_FRAMES                                                                                          \
    "wifi_off|network_wifi_1_bar|network_wifi_2_bar|network_wifi_3_bar|signal_wifi_4_bar|lan|"                          \
    "signal_wifi_statusbar_connected_no_internet_4|wifi_tethering"
// Codes 1..15 each a mark of its own; the higher codes repeat them (17 times
// round). A '|' at the end of a frame list ends it without another frame.
#define ZEL_KIT_STATUS_MARKS_15                                                                                         \
    "arrow_downward|arrow_upward|unfold_more|warning|error|priority_high|remove|add|horizontal_rule|"                   \
    "north|south|report|dangerous|block|help|"
#define ZEL_KIT_STATUS_MARKS                                                                                            \
    ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15                     \
    ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15                     \
    ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15                     \
    ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15 ZEL_KIT_STATUS_MARKS_15                     \
    ZEL_KIT_STATUS_MARKS_15
// clang-format on
