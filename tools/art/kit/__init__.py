"""Builders that know nothing of any one model, picture or sound."""
