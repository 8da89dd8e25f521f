// The TypeScript of the pages and games, checked with typescript-eslint's type-checked
// recommended rules: a floating promise or an unsafe `any` is a real fault in asynchronous play.
import tseslint from 'typescript-eslint';

export default tseslint.config(
  {
    files: ['src/**/*.ts', 'tests/unit/**/*.ts'],
    extends: [tseslint.configs.recommendedTypeChecked],
    languageOptions: {
      parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname },
    },
    rules: {
      // A hook a subclass may override names the parameters it passes on, used or not; such a
      // name starts with "_".
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
    },
  },
);
