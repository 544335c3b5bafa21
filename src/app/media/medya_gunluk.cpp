/*
 * Defines the lcMedya logging category under the name "velmora.media".
 */
#include "medya_gunluk.h"

Q_LOGGING_CATEGORY(lcMedya, "velmora.media")
