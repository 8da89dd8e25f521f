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
  },
);
