#pragma once
// The interfaces of the device and of the outside services. See service.h for how they are reached and swapped, and
// desktop.h for the forms that a real run installs.

#include "platform/ads/ad_mediation.h"
#include "platform/device/browser.h"
#include "platform/device/clipboard.h"
#include "platform/device/deep_links.h"
#include "platform/device/gallery.h"
#include "platform/device/haptics.h"
#include "platform/device/locale.h"
#include "platform/device/permissions.h"
#include "platform/device/screen_sleep.h"
#include "platform/game_services/game_services.h"
#include "platform/network/http.h"
#include "platform/network/reachability.h"
#include "platform/network/remote_config.h"
#include "platform/notifications/local_notifications.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/store/store_review.h"
