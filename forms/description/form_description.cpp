#include "description/form_description.hpp"
